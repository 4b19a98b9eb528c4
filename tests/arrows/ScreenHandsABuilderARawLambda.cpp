// Must not build: a builder takes a reader made by onResult or onLoginResult, not a function of the raw reply.
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"

void askForOffers() {
    ApiFunctions().getOffersList([](const eng::HttpResponse& reply) { (void)reply.body; });
}
