/*
 * Adapts captions, visibility and initial check marks of screens to an installation code, driven
 * by one constant table. A row applies when its screen class equals that of the screen and its
 * code list holds the installation code. One entry point finds the live components by objectName
 * and changes them through apply; the other returns the matching rows as data for callers that
 * draw the texts themselves. The panel highlight at the end stands apart from the table and
 * depends on a single installation code. Nothing is remembered between calls.
 */
#include "core/routines/personalizatela.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace lavrix::core {

namespace {

// Text picks its setter by the component's type, Title goes to the screen's window, Hide also
// disables, and Uncheck clears a check mark that the user can set again afterwards.
enum class Op { Text, Title, Hide, Uncheck };

// One row of the table: a single change to one component of one screen. Rows are plain string
// literals, so adding a wording needs just a new row; a misspelt form or component raises no
// error, the row simply never matches.
struct Change {
    // Codes are compared whole and case-sensitively after the split, so "Merrow|Erlum" serves
    // "Merrow" and "Erlum" but not "Erl".
    const char* profiles; // "|"-separated installation codes
    // Written with the leading "T", as screenClass returns it.
    const char* form;     // screen class
    const char* component; // objectName; "" for the screen itself
    Op op;
    // UTF-8, because the captions carry accents. In buttons, menus and actions "&" marks the
    // shortcut letter. Hide and Uncheck rows leave it empty and apply does not read it for them.
    const char* value;
};

// clang-format off
const Change changes[] = {
    // Tobrin and Elbrin
    {"Tobrin|Elbrin", "TForm_cliente", "Tbs_Sub_ContaIdentificador", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_cliente", "DBRadioGroup3", Op::Text, "Forçar o uso do Caso"},
    {"Tobrin|Elbrin", "TMain_Form", "CCasosdeClientes1", Op::Text, "&C Listagem de Casos de Clientes"},
    {"Tobrin|Elbrin", "TMain_Form", "FluxodeCaixaConsolidado1", Op::Text, "&2 Relatório Sintético Receitas X Despesas"},
    {"Tobrin|Elbrin", "TMain_Form", "N3FluxodecaixaConsolidadeAvanado1", Op::Text, "&3 Relatório Sintético Receitas X Despesas - Avançado"},
    {"Tobrin|Elbrin", "TForm_Pastas", "Label63", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_Pastas", "Label77", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TRel_Proc", "Label9", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TRel_Proc", "QRLabel84", Op::Text, "Caso:"},
    {"Tobrin|Elbrin", "TForm_ficha", "Label18", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_ficha", "Label73", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_ficha", "QRLabel30", Op::Text, "Cliente - Caso.:"},
    {"Tobrin|Elbrin", "TForm_ficha", "QRLabel31", Op::Text, "Cliente - Caso.:"},
    {"Tobrin|Elbrin", "TForm_Debite", "Label18", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_Debite", "Label73", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_Fatura", "Label63", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_Fatura", "cbAgrupaCaso", Op::Text, "Agrupar o faturamento por Caso"},
    {"Tobrin|Elbrin", "TForm_FaturaDeb", "Label63", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_Contratos", "Label36", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_cpr", "Label74", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_FatCont", "Label1", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TRel_CPR", "Label73", Op::Text, "Caso"},
    {"Tobrin|Elbrin", "TForm_TrocaCli", "Label2", Op::Text, "Caso (Opcional)"},
    {"Tobrin|Elbrin", "TForm_TrocaCli", "Label4", Op::Text, "Caso (Opcional)"},
    {"Tobrin|Elbrin", "TForm_TrocaAdv", "Label4", Op::Text, "Caso (Opcional)"},
    {"Tobrin|Elbrin", "TForm_Agenda", "BtOk", Op::Text, "&Sair"},
    {"Tobrin|Elbrin", "TForm_Agenda", "BtInsere", Op::Text, "&Novo agendamento"},
    // Tobrin only
    {"Tobrin", "TForm_cliente", "BtInsere", Op::Text, "&Novo cliente"},
    {"Tobrin", "TForm_cliente", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_FluxoConsol", "", Op::Title, "Relatório Sintético Receitas X Despesas"},
    {"Tobrin", "TForm_FluxoConsolAv", "", Op::Title, "Relatório Sintético Receitas X Despesas - Avançado"},
    {"Tobrin", "TForm_Pastas", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_Pastas", "BtInsere", Op::Text, "&Nova pasta"},
    {"Tobrin", "TForm_ficha", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_ficha", "BtInsere", Op::Text, "&Nova ficha"},
    {"Tobrin", "TForm_Debite", "BtInsere", Op::Text, "&Novo debite"},
    {"Tobrin", "TForm_Debite", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_Fatura", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_FaturaDeb", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_Contratos", "BtInsere", Op::Text, "&Novo contrato"},
    {"Tobrin", "TForm_Contratos", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_Advogado", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_Advogado", "BtInsere", Op::Text, "&Novo advogado"},
    {"Tobrin", "TForm_cpr", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_cpr", "BtInsere", Op::Text, "&Novo lançamento"},
    {"Tobrin", "TForm_Baixas", "BtOk", Op::Text, "&Sair"},
    {"Tobrin", "TForm_Baixas", "BtInsere", Op::Text, "&Nova baixa"},
    // Pellor: the worked-time totals of the time-sheet listing
    {"Pellor", "TForm_ficha", "QRLabel62", Op::Hide, ""},
    {"Pellor", "TForm_ficha", "QRDBText42", Op::Hide, ""},
    {"Pellor", "TForm_ficha", "QRLabel63", Op::Hide, ""},
    {"Pellor", "TForm_ficha", "QRLabel64", Op::Hide, ""},
    // Zeph
    {"Zeph", "TForm_Pastas", "Label42", Op::Text, "Possibilidade de Êxito"},
    {"Zeph", "TForm_Pastas", "Label72", Op::Text, "Possibilidade de Êxito"},
    {"Zeph", "TForm_Pastas", "Label96", Op::Text, "Índice"},
    {"Zeph", "TForm_Pastas", "Label60", Op::Text, "Índice"},
    {"Zeph", "TForm_Pastas", "Label61", Op::Text, "Fase Processual"},
    {"Zeph", "TForm_Pastas", "QRLabel19", Op::Text, "Prob. Êxito"},
    {"Zeph", "TForm_Pastas", "Label88", Op::Text, "Procedimento"},
    {"Zeph", "TForm_Pastas", "tabsheet8", Op::Text, "Reclamações"},
    {"Zeph", "TForm_Pastas", "Label64", Op::Text, "Reclamação"},
    {"Zeph", "TForm_Pastas", "QRLabel24", Op::Text, "Reclamação"},
    {"Zeph", "TMain_Form", "APossibiliadedeFracasso1", Op::Text, "&A Possibilidade de Êxito"},
    {"Zeph", "TMain_Form", "N8TiposdeProjetos1", Op::Text, "&8 Índices"},
    {"Zeph", "TMain_Form", "N9FasedoProjeto1", Op::Text, "&9 Fases Processuais"},
    {"Zeph", "TMain_Form", "FRito1", Op::Text, "&F Procedimentos"},
    {"Zeph", "TMain_Form", "Objetos1", Op::Text, "&6 Tipos de Reclamações"},
    {"Zeph", "TMain_Form", "OutraParte1", Op::Text, "&1 Classificação de Contatos (Outra Parte)"},
    {"Zeph", "TMain_Form", "Classificao1", Op::Text, "&2 Contatos (Outra Parte)"},
    {"Zeph", "TRel_Proc", "Label42", Op::Text, "Possibilidade de Êxito"},
    {"Zeph", "TRel_Proc", "Label60", Op::Text, "Índice"},
    {"Zeph", "TRel_Proc", "Label61", Op::Text, "Fase Processual"},
    {"Zeph", "TRel_Proc", "Label88", Op::Text, "Procedimento"},
    {"Zeph", "TRel_Proc", "QRLabel47", Op::Text, "P. Êxito"},
    {"Zeph", "TRel_Proc", "QRLabel60", Op::Text, "Índice"},
    {"Zeph", "TRel_Proc", "QRLabel83", Op::Text, "Fase Processual"},
    {"Zeph", "TRel_Proc", "CheckBox3", Op::Text, "Reclamações"},
    {"Zeph", "TRel_Proc", "TabSheet4", Op::Text, "Reclamações"},
    {"Zeph", "TRel_Proc", "Label31", Op::Text, "Reclamação"},
    {"Zeph", "TForm_Fasep", "", Op::Title, "Fases Processuais"},
    {"Zeph", "TForm_Fasep", "QRLabel7", Op::Text, "Listagem de Fases Processuais"},
    {"Zeph", "TForm_OutraParte", "", Op::Title, "Contatos (Outra Parte)"},
    {"Zeph", "TForm_OutraParte", "QRLabel7", Op::Text, "Listagem de Contatos (Outra Parte)"},
    {"Zeph", "TFrmTipoOutraParte", "", Op::Title, "Classificação de Contatos (Outra Parte)"},
    {"Zeph", "TFrmTipoOutraParte", "QRLabel7", Op::Text, "Listagem de Classificação de Contatos (Outra Parte)"},
    {"Zeph", "TForm_Objetos", "", Op::Title, "Tipos de Reclamações"},
    {"Zeph", "TForm_Objetos", "QRLabel7", Op::Text, "Listagem de Tipos de Reclamações"},
    {"Zeph", "TForm_Ritos", "", Op::Title, "Procedimentos"},
    {"Zeph", "TForm_Ritos", "QRLabel7", Op::Text, "Listagem de Procedimentos"},
    {"Zeph", "TForm_Psucesso", "", Op::Title, "Possibilidade de Êxito"},
    {"Zeph", "TForm_Psucesso", "QRLabel7", Op::Text, "Listagem de Possibilidades de Êxito"},
    {"Zeph", "TForm_Tipop", "", Op::Title, "Índices"},
    {"Zeph", "TForm_Tipop", "QRLabel7", Op::Text, "Listagem de Índices"},
    // Corlan
    {"Corlan", "TForm_Advogado", "", Op::Title, "Gestores / Escritórios"},
    {"Corlan", "TForm_Advogado", "Label13", Op::Text, "Setor de custo do gestor"},
    {"Corlan", "TForm_Advogado", "Label15", Op::Text, "Grupo do gestor"},
    {"Corlan", "TForm_Advogado", "Label19", Op::Text, "Status do gestor"},
    {"Corlan", "TForm_Advogado", "Label35", Op::Text, "Status do gestor"},
    {"Corlan", "TMain_Form", "Advogados1", Op::Text, "&3 Gestores"},
    {"Corlan", "TMain_Form", "N1Advogados1", Op::Text, "&1 Gestores"},
    {"Corlan", "TMain_Form", "N6GruposdeAdvogados1", Op::Text, "&2 Grupos de Gestores"},
    // Quimbel
    {"Quimbel", "TForm_Pastas", "Label60", Op::Text, "Tipo de Projeto/Ação"},
    {"Quimbel", "TForm_Pastas", "Label61", Op::Text, "Fase do Projeto/Ação"},
    {"Quimbel", "TForm_Pastas", "Label6", Op::Text, "Identificação do Projeto/Ação"},
    {"Quimbel", "TForm_Pastas", "Label35", Op::Text, "Advogado Executor"},
    {"Quimbel", "TForm_Pastas", "Label9", Op::Text, "Síntese do pedido"},
    {"Quimbel", "TRel_Proc", "Label60", Op::Text, "Tipo de Projeto/Ação"},
    {"Quimbel", "TRel_Proc", "Label61", Op::Text, "Fase do Projeto/Ação"},
    {"Quimbel", "TRel_Proc", "Label54", Op::Text, "Identificação do Projeto/Ação"},
    {"Quimbel", "TRel_Proc", "Label8", Op::Text, "Advogado Executor"},
    {"Quimbel", "TRel_Proc", "QRLabel5", Op::Text, "Identificação:"},
    {"Quimbel", "TRel_Proc", "QRLabel88", Op::Text, "Identificação:"},
    {"Quimbel", "TRel_Proc", "QRLabel81", Op::Text, "Tipo de Projeto/Ação:"},
    {"Quimbel", "TRel_Proc", "QRLabel83", Op::Text, "Fase do Projeto/Ação:"},
    {"Quimbel", "TRel_Proc", "QRLabel10", Op::Text, "Síntese do pedido:"},
    {"Quimbel", "TRel_Proc", "QRLabel11", Op::Text, "Executor:"},
    // Zorvic
    {"Zorvic", "TForm_Pastas", "Label44", Op::Text, "Valor Pedido"},
    {"Zorvic", "TForm_Pastas", "Label90", Op::Text, "Calculo V. Pedido"},
    {"Zorvic", "TForm_Pastas", "Label6", Op::Text, "Descreva Autor x Réu"},
    {"Zorvic", "TRel_Proc", "Label44", Op::Text, "Valor Pedido Entre"},
    {"Zorvic", "TRel_Proc", "QRLabel14", Op::Text, "Valor Pedido   :"},
    {"Zorvic", "TRel_Proc", "QRLabel28", Op::Text, "Valor Pedido"},
    {"Zorvic", "TRel_Proc", "QRLabel51", Op::Text, "Valor Pedido"},
    {"Zorvic", "TRel_Proc", "QRLabel36", Op::Text, "Valor Pedido:"},
    // Ostrem
    {"Ostrem", "TForm_Fatura", "QRLabel57", Op::Text, "Advogado/Estagiário"},
    {"Ostrem", "TForm_Fatura", "QRLabel58", Op::Text, "Atividade"},
    {"Ostrem", "TForm_ficha", "qrlTitulo", Op::Text, "Relatório de Atividades"},
    {"Ostrem", "TForm_ficha", "QRLabel1", Op::Hide, ""},
    {"Ostrem", "TForm_ficha", "QRDBText4", Op::Hide, ""},
    {"Ostrem", "TForm_ficha", "QRDBText29", Op::Hide, ""},
    {"Ostrem", "TForm_ficha", "QRLabel5", Op::Hide, ""},
    {"Ostrem", "TForm_ficha", "QRLabel57", Op::Text, "Advogado/Estagiário"},
    {"Ostrem", "TForm_FaturaDeb", "QRLabel22", Op::Text, "Despesas"},
    // Dravik
    {"Dravik", "TRel_Proc", "QRLabel10", Op::Text, "Resumo de caso:"},
    {"Dravik", "TRel_Proc", "cbResponsavel", Op::Uncheck, ""},
    {"Dravik", "TRel_Proc", "cbValor", Op::Uncheck, ""},
    // The case-folder report's filter screen
    {"Corlan", "TRel_Proc", "TabSheet4", Op::Text, "Obj./Observações"},
    {"Corlan", "TRel_Proc", "Label31", Op::Text, "Obj./Observação"},
    {"Corlan", "TRel_Proc", "CheckBox3", Op::Text, "Obj./Obs."},
    {"Corlan", "TRel_Proc", "TabSheet3", Op::Text, "Processo DNPM"},
    {"Corlan", "TRel_Proc", "Label47", Op::Text, "Hectares"},
    {"Corlan", "TRel_Proc", "Label33", Op::Text, "Município"},
    {"Corlan", "TRel_Proc", "Label14", Op::Text, "Gestor de Outra Parte que contenha"},
    {"Corlan", "TRel_Proc", "Label17", Op::Text, "Gestores Assinantes"},
    {"Corlan", "TRel_Proc", "Label18", Op::Text, "Gestores Sócios"},
    {"Corlan", "TRel_Proc", "Label60", Op::Text, "Tipo do Projeto/Processo DNPM"},
    {"Corlan", "TRel_Proc", "Label61", Op::Text, "Fase do Projeto/Processo DNPM"},
    {"Corlan", "TRel_Proc", "Label1", Op::Text, "Outra parte (CPF/CGC)"},
    {"Corlan", "TRel_Proc", "Label9", Op::Text, "Conta Outra parte"},
    {"Corlan", "TRel_Proc", "Label54", Op::Text, "Identificação Outra parte"},
    {"Corlan", "TRel_Proc", "Label24", Op::Text, "Outra parte é:"},
    {"Merrow", "TRel_Proc", "TabSheet4", Op::Text, "Tributos"},
    {"Merrow", "TRel_Proc", "Label31", Op::Text, "Tributo"},
    {"Merrow", "TRel_Proc", "CheckBox3", Op::Text, "Tributos"},
    {"Merrow", "TRel_Proc", "cbDescricaoObjetos", Op::Text, "Exibir descrição dos tributos"},
    {"Merrow", "TRel_Proc", "Label54", Op::Text, "CAF/CPT/OS"},
    {"Merrow|Erlum", "TRel_Proc", "Label88", Op::Text, "Situação do Processo"},
    {"Pellor", "TRel_Proc", "Label17", Op::Text, "Estagiários"},
    {"QuillonSP|QuillonBH", "TRel_Proc", "lblEmpreendimento", Op::Text, "Classificação"},
};
// clang-format on

QString screenClass(const QObject* form)
{
    // property() gives an invalid QVariant when nobody set "screenClass", which is how an absent
    // property is told from one set to an empty text. The latter counts as explicit and matches no
    // row.
    const QVariant explicitClass = form->property("screenClass");
    if (explicitClass.isValid()) return explicitClass.toString();
    // A screen named "Form_Pastas" becomes "TForm_Pastas". A screen without objectName becomes
    // "T", which no row carries, so it stays unchanged.
    return QStringLiteral("T") + form->objectName();
}

// Carries out one change on a component already found. A component whose type does not suit the
// operation is left alone without any error, so a row aimed at the wrong kind of object has no
// visible effect.
void apply(QObject* target, QObject* form, Op op, const QString& value)
{
    switch (op) {
    case Op::Title:
        // The title belongs to the screen, so target is ignored here; a form that is not a QWidget
        // has no window title to set.
        if (auto* w = qobject_cast<QWidget*>(form)) w->setWindowTitle(value);
        return;
    case Op::Hide:
        if (auto* w = qobject_cast<QWidget*>(target)) {
            // Disabled as well as hidden: if the screen later shows the component again, it still
            // takes no input.
            w->setEnabled(false);
            w->setVisible(false);
        } else if (auto* a = qobject_cast<QAction*>(target)) {
            // QAction is not a QWidget and needs its own branch. Disabling it also stops its
            // keyboard shortcut.
            a->setEnabled(false);
            a->setVisible(false);
        }
        return;
    case Op::Uncheck:
        // Covers check boxes and radio buttons alike. If the button was checked, this emits
        // toggled, so slots already connected to it run.
        if (auto* b = qobject_cast<QAbstractButton*>(target)) b->setChecked(false);
        return;
    case Op::Text:
        break;
    }
    // The order of these tests matters: menus, buttons, labels and group boxes are all QWidgets,
    // so the plain QWidget test must come last or it would take them for tab pages.
    if (auto* a = qobject_cast<QAction*>(target)) a->setText(value);
    else if (auto* m = qobject_cast<QMenu*>(target)) m->setTitle(value);
    else if (auto* b = qobject_cast<QAbstractButton*>(target)) b->setText(value);
    else if (auto* l = qobject_cast<QLabel*>(target)) l->setText(value);
    else if (auto* g = qobject_cast<QGroupBox*>(target)) g->setTitle(value);
    else if (auto* page = qobject_cast<QWidget*>(target)) {
        // A tab page: its caption is the tab's text.
        for (QWidget* p = page->parentWidget(); p; p = p->parentWidget()) {
            // The page's direct parent is the stacked widget inside QTabWidget, not the QTabWidget
            // itself, so the loop climbs until it meets one.
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                // indexOf gives -1 when the widget merely lies somewhere inside a page instead of
                // being the page; the tab then keeps its text. The search ends at the nearest
                // QTabWidget either way, so an outer one is never renamed by mistake.
                const int i = tabs->indexOf(page);
                if (i >= 0) tabs->setTabText(i, value);
                return;
            }
        }
    }
}

} // namespace

// Call it once the screen's components exist and carry their objectNames, since they are looked up
// at that moment. Captions the screen sets afterwards replace the ones written here, and
// components created later need another call. Repeating the call is harmless for texts but clears
// again the check marks named in Uncheck rows.
void PersonalizaTelaInstalacao(QObject* form, const QString& installationCode)
{
    // An installation without a code keeps the standard texts.
    if (!form || installationCode.isEmpty()) return;
    const QString cls = screenClass(form);
    // The whole table is read, because rows for the same screen and code need not stand together:
    // for "Tobrin", "TForm_cliente" has rows in the group shared with "Elbrin" and in its own
    // group. Rows apply in table order, so if two changed the same caption, the later one would
    // win.
    for (const Change& c : changes) {
        // The cheap class comparison comes first and spares most rows the splitting of the code
        // list.
        if (cls != QLatin1String(c.form)) continue;
        if (!QString::fromLatin1(c.profiles).split(QLatin1Char('|')).contains(installationCode)) continue;
        const QString name = QString::fromLatin1(c.component);
        // An empty name must be handled apart, because findChild searches the descendants and
        // never returns the form itself. The search is recursive, so a component nested in panels
        // or tab pages is found too.
        QObject* target = name.isEmpty() ? form : form->findChild<QObject*>(name);
        if (!target) continue;
        apply(target, form, c.op, QString::fromUtf8(c.value));
    }
}

// Applies the same two row tests as PersonalizaTelaInstalacao, but touches no widget and takes the
// class name directly, with the leading "T". The result keeps table order and is not limited to
// printout components: captions of ordinary widgets and titles of the screen are in it as well, so
// the caller picks out the names it knows.
std::vector<AlteracaoTelaInstalacao> AlteracoesTelaInstalacao(const QString& screenClass, const QString& installationCode)
{
    std::vector<AlteracaoTelaInstalacao> r;
    // An empty list means no changes, whether the code is empty or no row matches.
    if (installationCode.isEmpty()) return r;
    for (const Change& c : changes) {
        if (screenClass != QLatin1String(c.form)) continue;
        if (!QString::fromLatin1(c.profiles).split(QLatin1Char('|')).contains(installationCode)) continue;
        // The result can express just a hidden component or a new text, so a check mark has no
        // place in it. For "Dravik" and "TRel_Proc" three rows match and one is returned, the text
        // of "QRLabel10".
        if (c.op == Op::Uncheck) continue;
        // A hidden component comes with an empty texto, so the caller must test oculta before
        // using the text, or it would blank the caption instead of hiding the component.
        r.push_back({QString::fromLatin1(c.component), c.op == Op::Hide, QString::fromUtf8(c.value)});
    }
    return r;
}

// Meant to be called on both changes of state: true paints the highlight, false paints the
// background back.
void DestacaPainel(QWidget* panel, bool highlight, const QString& installationCode)
{
    // The code is tested before anything is touched, so under other codes the panel keeps its
    // palette and its auto-fill setting.
    if (!panel || installationCode != QLatin1String("Lodrim")) return;
    QPalette p = panel->palette();
    // The normal colour comes from the style's standard palette, since the panel's own palette may
    // still hold the highlight from an earlier call. setColor without a group changes the active,
    // inactive and disabled colours together.
    p.setColor(QPalette::Window, highlight ? QColor(0xA6, 0xCA, 0xF0) : panel->style()->standardPalette().color(QPalette::Window));
    // A child widget does not normally paint its own background, so without this the new Window
    // colour could stay invisible. It remains on when the highlight is removed.
    panel->setAutoFillBackground(true);
    // p is a copy, so nothing shows until it is handed back to the panel.
    panel->setPalette(p);
}

} // namespace lavrix::core
