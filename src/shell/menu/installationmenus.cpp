/*
 * Adapts the built main menu to one installation and to the kind of firm, finding items, menus and
 * buttons by objectName. AjustaMenusInstalacao compares the installation code and sets visibility,
 * captions and enabled state; Nomeia swaps a small vocabulary of captions and hints. Both write
 * straight into the live actions and run again after every login, so what one login sets stays
 * until a later call writes the same item.
 */
#include "shell/menu/installationmenus.h"

#include "core/routines/personalizatela.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace lavrix::shell {

namespace {

// A name the menu does not hold is skipped silently, here and in the helpers below, so a misspelt
// name shows no error.
void visible(MainMenu& m, const char* name, bool v)
{
    if (QAction* a = m.action(QString::fromLatin1(name))) a->setVisible(v);
}

void enabled(MainMenu& m, const char* name, bool v)
{
    if (QAction* a = m.action(QString::fromLatin1(name))) a->setEnabled(v);
}

// The menu is tried first because build() enters a submenu under the same name both as a menu and
// as an action.
void caption(MainMenu& m, const char* name, const char* text)
{
    const QString t = QString::fromUtf8(text);
    if (QMenu* menu = m.menu(QString::fromLatin1(name))) menu->setTitle(t);
    else if (QAction* a = m.action(QString::fromLatin1(name))) a->setText(t);
}

// Changes only the tool tip; the button's text stays as build() set it.
void hint(MainMenu& m, const char* button, const char* text)
{
    if (QToolButton* b = m.button(QString::fromLatin1(button))) b->setToolTip(QString::fromUtf8(text));
}

bool oneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

} // namespace

void AjustaMenusInstalacao(MainMenu& m, const QString& code)
{
    const bool quillon = oneOf(code, {"QuillonSP", "QuillonBH"});
    visible(m, "JCapas1", quillon);
    visible(m, "NRelatorioDeParticipacao", quillon);
    // A prefix test, case-sensitive: "UlmoX" would match, "ulmo" would not.
    visible(m, "MCapadefaturaFarrago1", code.startsWith(QLatin1String("Ulmo")));
    visible(m, "EFTAnalticoporAdvogado1", code == QLatin1String("Tobrin"));
    // With the if in front the line can only show the item; for other codes it keeps the state it
    // already has. The lines without an if write both ways and so also hide it again.
    if (oneOf(code, {"Orvane", "Marvik"})) visible(m, "CControledeContratosdeClientes1", true);
    if (quillon) caption(m, "Empreendimentos1", "&8 Classificação");
    if (oneOf(code, {"Velmor", "Ostrem", "Dravik", "Merrow"})) visible(m, "FMigrarDysesparaoGED1", true);
    visible(m, "Veculos1", code == QLatin1String("Pavlen"));
    visible(m, "N6SubgruposdeClientes1", code == QLatin1String("Orvane"));
    // The order matters: whatever this call does to an item that is set unconditionally further
    // down is overwritten there.
    core::PersonalizaTelaInstalacao(m.window(), code);
    if (oneOf(code, {"Abrell", "Lumor", "Tessar", "Mervot"})) visible(m, "XUsuriosLavweb1", true);
    visible(m, "HRelatriosFennick1", code == QLatin1String("Merrow"));
    visible(m, "NGestaoProcesso", code == QLatin1String("Mervot"));
    if (code == QLatin1String("Merrow")) caption(m, "FRito1", "&F Situação do Processo");
    visible(m, "N2Debites", code == QLatin1String("Yelvar"));
    caption(m, "CCasosdeClientes1", oneOf(code, {"Tobrin", "Elbrin"}) ? "&C Listagem de Casos de Clientes"
                                                                      : "&C Listagem de Identificadores de Contas");
    visible(m, "DAcompanhamentodeprocessos1", oneOf(code, {"Faldor", "Corlan"}));
    visible(m, "Fornecedores1", code != QLatin1String("Corlan"));
    if (code == QLatin1String("Corlan")) caption(m, "Clientes1", "&2 Outra Parte");
    visible(m, "FRelatriodeServios1", code == QLatin1String("Zeph"));
    visible(m, "GRelatriodeContingnciasFiscais1", oneOf(code, {"Erlum", "Merrow"}));
    if (code == QLatin1String("Merrow")) {
        caption(m, "N1LocaisTrinunais1", "&1 Juízo/Tribunais");
        caption(m, "Tribunais1", "&3 Juízo");
        caption(m, "Objetos1", "&4 Tributos");
    }
    if (code == QLatin1String("Marvik")) {
        enabled(m, "N9FasedoProjeto1", false);
        enabled(m, "FRito1", false);
        enabled(m, "GEsferas1", false);
        enabled(m, "JTiposdeObjeto1", false);
    }
}

// Both branches write the same six texts, so changing between the kinds leaves no mixed
// vocabulary. Another kind, or kind 0 with the code "Corlan", leaves the texts as they stand.
void Nomeia(MainMenu& m, int firmKind, const QString& code)
{
    if (firmKind == 1 || firmKind == 2) {
        caption(m, "Advogados1", "&3 Prestadores");
        caption(m, "Processos1", "&6 Projetos/Redes");
        caption(m, "Comarcas1", "&2 Cidades");
        caption(m, "ControledePastasProcessos1", "&6 Controle de Projetos/Redes");
        hint(m, "SpeedButton1", "Prestadores");
        hint(m, "SpeedButton9", "Controle de Projetos/Redes");
    } else if (firmKind == 0 && code != QLatin1String("Corlan")) {
        caption(m, "Advogados1", "&3 Advogados");
        caption(m, "Processos1", "&6 Processos/Pastas");
        caption(m, "Comarcas1", "&2 Comarcas");
        caption(m, "ControledePastasProcessos1", "&6 Controle de Pastas/Processos");
        hint(m, "SpeedButton1", "Advogados");
        hint(m, "SpeedButton9", "Controle de pastas/processos");
    }
    m.window()->update();
}

} // namespace lavrix::shell
