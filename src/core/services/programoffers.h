#pragma once
// What the program offers: every service interface its code asks for
// (service<I>(), requireService<I>(), the hooks a later subsystem fills)
// and every screen it opens (by the screen registry, from the menu's
// command table and the other subsystems' openers), with the subsystem that
// owns it and whether the assembled program has it. A row not yet built
// names the subsystem and issue that will build it; until then the program
// answers "Esta função não está disponível nesta versão do Lavrix.". The
// journeys' check of the assembled program keeps this table true both ways.
#include <QString>

#include <vector>

namespace lavrix::core {

enum class Offer { Service, Screen };

// Installed: the assembled program installs or registers it. Later: not yet
// built; `later` names the part of the program that will bring it (the
// README's "Ainda não construídos" lists these parts). Default: a point
// where another rule set may be installed; without one the program's own
// rule serves.
enum class OfferState { Installed, Later, Default };

struct OfferRow {
    Offer kind;
    const char* name;  // interface below the lavrix namespace ("core::AgendaPrazos"), or screen class
    const char* owner; // subsystem that owns it (the one that installs it, or will)
    OfferState state;
    const char* later = ""; // for a Later row: the part that brings it, as the README names it
};

const std::vector<OfferRow>& programOffers();

// The row of a service by its name with or without its namespace
// ("AgendaPrazos" finds "core::AgendaPrazos"), or of a screen class;
// nullptr when the table has none.
const OfferRow* findOffer(Offer kind, const QString& name);

} // namespace lavrix::core
