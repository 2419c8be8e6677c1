#include "expenses/rules/ajustefaturadeb.h"

#include <QStringList>

namespace lavrix::expenses {

namespace {

struct LinhaAjusteFaturaDeb {
    const char* perfis; // "|"-separated installation profiles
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
    {"QuillonSP|QuillonBH", &AjusteFaturaDeb::fonteArial},
};

} // namespace

AjusteFaturaDeb ajusteFaturaDeb(const QString& instalacao)
{
    AjusteFaturaDeb a;
    for (const LinhaAjusteFaturaDeb& l : kAjustesFaturaDeb)
        if (QString::fromLatin1(l.perfis).split(QLatin1Char('|')).contains(instalacao)) a.*(l.campo) = true;
    return a;
}

} // namespace lavrix::expenses
