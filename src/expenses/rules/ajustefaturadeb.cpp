/*
 * Resolves an installation profile name into the switches of AjusteFaturaDeb, and those switches
 * into an invoice's counter and document type. A table pairs profiles with bool members; the bank
 * number's mode is a three-way choice, so ajusteFaturaDeb settles it apart from the table.
 * NumeracaoDaFaturaDeb looks at the resulting struct alone, never at the profile.
 */
#include "expenses/rules/ajustefaturadeb.h"

#include <QStringList>

namespace lavrix::expenses {

namespace {

struct LinhaAjusteFaturaDeb {
    const char* perfis; // "|"-separated installation profiles
    // Pointer to the bool that the row turns on, so one loop serves all rows.
    bool AjusteFaturaDeb::*campo;
};

const LinhaAjusteFaturaDeb kAjustesFaturaDeb[] = {
    {"Marvik", &AjusteFaturaDeb::acessoProprio},
    {"Lodrim", &AjusteFaturaDeb::exibeNumeroDebite},
    {"Yelvar", &AjusteFaturaDeb::agrupaTipo},
    {"Ulmo-BH|Ulmo-SP|Ulmo-BSB|Ulmo-ES|Ulmo-RIO", &AjusteFaturaDeb::ordemPasta},
    {"Elbrin", &AjusteFaturaDeb::contaSoDescricao},
    {"Ostrem|Gorsk", &AjusteFaturaDeb::despesa2},
    {"Zeph", &AjusteFaturaDeb::identCliente},
    {"Orvane", &AjusteFaturaDeb::outroClienteDireto},
    {"Merrow", &AjusteFaturaDeb::grupoTrabalho},
    {"Merrow", &AjusteFaturaDeb::frenteVerso},
    {"QuillonSP|QuillonBH", &AjusteFaturaDeb::fonteArial},
    {"Orvane|Galvor", &AjusteFaturaDeb::numeracaoPropria},
    {"Ulmo-SP", &AjusteFaturaDeb::numeracaoParametro},
    {"Orvane", &AjusteFaturaDeb::numNfDaFatura},
    {"Ulmo-BH", &AjusteFaturaDeb::portadorBanco},
    {"Dravik", &AjusteFaturaDeb::prorrogaPorDiaSemana},
    {"QuillonSP|QuillonBH", &AjusteFaturaDeb::capaPropria},
    {"Yelvar", &AjusteFaturaDeb::reciboWord},
    {"Orvane", &AjusteFaturaDeb::semConversaoMultiMoeda},
};

} // namespace

AjusteFaturaDeb ajusteFaturaDeb(const QString& instalacao)
{
    // Rows only turn flags on, so their order does not matter. Names match whole and
    // case-sensitive: "Ulmo-SP" gets ordemPasta and numeracaoParametro, a bare "Ulmo" neither.
    AjusteFaturaDeb a;
    for (const LinhaAjusteFaturaDeb& l : kAjustesFaturaDeb)
        if (QString::fromLatin1(l.perfis).split(QLatin1Char('|')).contains(instalacao)) a.*(l.campo) = true;
    // The bank's own number: the bank's sequence for two offices, the moment
    // for every other profile of the same firm.
    if (instalacao == QLatin1String("Ulmo-BH") || instalacao == QLatin1String("Ulmo-SP"))
        a.nossoNumero = AjusteFaturaDeb::NossoNumero::Sequencia;
    else if (instalacao.startsWith(QLatin1String("Ulmo")))
        a.nossoNumero = AjusteFaturaDeb::NossoNumero::Momento;
    return a;
}

NumeracaoFaturaDeb NumeracaoDaFaturaDeb(const AjusteFaturaDeb& a, bool ultimaFatDeb)
{
    // Tested first, so it wins over the parameter: "Orvane" gives FATDEB/SRD whatever ultimaFatDeb
    // says, "Ulmo-SP" FATDEB/FATDEB when it is on and FAT/FAT when off.
    if (a.numeracaoPropria) return {QStringLiteral("FATDEB"), QStringLiteral("SRD")};
    if (a.numeracaoParametro && ultimaFatDeb) return {QStringLiteral("FATDEB"), QStringLiteral("FATDEB")};
    return {QStringLiteral("FAT"), QStringLiteral("FAT")};
}

} // namespace lavrix::expenses
