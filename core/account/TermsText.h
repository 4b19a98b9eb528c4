#pragma once
// The terms of use of the service, as plain text with line breaks: shown by the terms page and by the
// chips shop's terms view.

extern const char* const kTermsOfServiceText;
