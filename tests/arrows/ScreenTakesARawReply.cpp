// Must be refused: a screen reads a reply through onResult or onLoginResult, never as it came.
#include "core/net/RawReply.h"
#include "engine/io/Http.h"

void askForOffers() {
    ApiFunctions().getOffersList(rawReply([](const eng::HttpResponse& reply) { (void)reply.body; }));
}
