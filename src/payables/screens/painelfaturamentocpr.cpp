/*
 * Adds four tabs with grids to an existing tab widget and shows the ones that apply to a given
 * record. atualiza() reads the record's links, decides on the tabs, runs the queries they need and
 * sets their visibility. A click on a cell button goes from the painter through a callback to one
 * of the opening methods, which takes the number or folder from the current row and opens its
 * screen. Grids, painters and opening methods share the same four read-only record sets. After
 * construction the tabs stay hidden until atualiza() is called.
 */
#include "payables/screens/painelfaturamentocpr.h"

#include "core/access/accesscodes.h"
#include "core/routines/processos.h"
#include "core/serviceregistry.h"
#include "core/services/estadomenu.h"
#include "core/services/formpastas.h"
#include "core/session.h"
#include "payables/rules/vinculosbaixa.h"
#include "payables/screens/painelvinculosbaixa.h"
#include "payables/screens/telaitemmenu.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/telapastaconsultivo.h"
#include "ui_common/telaslancamentopasta.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The item lists' look (#575757 on white and #EDE9ED, the highlighted row
// bold) under their "..." buttons.
class PintorFaturamentoCPR : public ui_common::GridCellPainter {
public:
    // Grid and record set are kept as plain pointers and read at each repaint, so both must
    // outlive the painter.
    PintorFaturamentoCPR(ui_common::Grid* grade, db::RecordSet* rs, const QStringList& campos, ui_common::CellButtons::Action acao)
        : GridCellPainter(grade), m_grade(grade), m_rs(rs), m_botoes(grade, campos, std::move(acao))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override
    {
        // initStyleOption() changes the option it gets, so it works on a copy; the buttons are
        // later given the original.
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, i);
        // Comparing the row with that of the current cell highlights the whole row, even cells
        // that are not selected themselves.
        const bool destacada = (opcao.state & QStyle::State_Selected) || m_grade->view()->currentIndex().row() == i.row();
        const AparenciaCelulaCPR a = AparenciaCelulaVinculoCPR(i.row(), destacada, m_rs->isEditing());
        ui_common::PintaItem(p, o, a.fundo, a.texto, a.negrito);
        // Drawn after the cell, or the background would cover the buttons.
        m_botoes.paint(p, opcao, i);
    }
    // The buttons see the event first. When they take it, the base class doesn't, so one click has
    // one effect.
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& opcao, const QModelIndex& i) override
    {
        return m_botoes.editorEvent(e, opcao, i) || GridCellPainter::editorEvent(e, m, opcao, i);
    }

private:
    ui_common::Grid* m_grade;
    db::RecordSet* m_rs;
    ui_common::CellButtons m_botoes;
};

// The column is found by field name because its place differs: ValorT is column 5 among the time
// sheets and 4 in both debit lists.
void valorFaturamentoCPR(ui_common::Grid* g, const char* campo)
{
    g->updateColumn(g->columnByField(s(campo)), [](ui_common::GridColumn& c) {
        c.mask = s("##,#####0.00");
        c.alignment = s("D");
        c.footerSum = true;
    });
}

} // namespace

// Opens the folder of an item in one of two screens, chosen by the kind IDFormPasta returns: 3
// goes to the Consultivo screen, anything else to the FormPastas service. A blank code does
// nothing. When no window comes back, nothing is shown.
void AbrePastaDoItemCPR(QWidget* janela, const QString& codigo)
{
    const QString pasta = codigo.trimmed();
    if (pasta.isEmpty()) return;
    if (core::IDFormPasta(pasta, 9, true) == 3) {
        ui_common::TelaPastaConsultivo* consultivo = nullptr;
        if (QWidget* w = ui_common::createScreenWith(s("TfrmPastaSimplificada_Consultivo"), janela, consultivo)) {
            // The folder is searched before show(), so the window doesn't first appear without it.
            consultivo->ProcuraPasta(pasta, true);
            w->show();
        }
        return;
    }
    if (QWidget* w = core::requireService<core::FormPastas>().abreext(pasta)) w->show();
}

// The tab widget is the parent, so this object is destroyed along with it.
PainelFaturamentoCPR::PainelFaturamentoCPR(QTabWidget* abas) : QObject(abas), m_abas(abas)
{
    setObjectName(s("faturamentoCpr"));
    for (db::RecordSet* rs : {&m_fichas, &m_debites, &m_pastas, &m_pagos}) rs->setReadOnly(true);
    // TempoTime is worked out from the text in Tempo for each row. It has to exist before
    // montaAba() binds a column to it.
    m_fichas.addCalculatedField(s("TempoTime"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return HorasFichaBaixa(r.value(s("Tempo")).toString());
    });
    // The order of these calls is the order of the tabs. oculta() uses all four pages, so it comes
    // last.
    Tab_Faturamento_FT = montaAba("Tab_Faturamento_FT", s("Faturamento Ficha Tempo"), ListaFaturamentoCPR::Fichas);
    Tab_Faturamento_Debite = montaAba("Tab_Faturamento_Debite", s("Faturamento Debite"), ListaFaturamentoCPR::Debites);
    tabFatProc = montaAba("tabFatProc", s("Faturamento de Processos"), ListaFaturamentoCPR::Pastas);
    tabPagDebite = montaAba("tabPagDebite", s("Pagamento de Debites"), ListaFaturamentoCPR::DebitesPagos);
    oculta();
}

QWidget* PainelFaturamentoCPR::montaAba(const char* nome, const QString& titulo, ListaFaturamentoCPR l)
{
    auto* w = new QWidget(m_abas);
    w->setObjectName(s(nome));
    auto* v = new QVBoxLayout(w);
    auto* g = new ui_common::Grid(w);
    // The enum value is the index, shared with grade() and with the footer loop in atualiza(), so
    // a new list needs room in this array.
    m_grades[int(l)] = g;
    QList<ui_common::ColunaGrid> colunas;
    // Names the fields whose cells get a button. The folder list replaces it, as its rows are
    // known by Codigo_Comp and have neither of these columns.
    QStringList botoes{s("Numero"), s("Pasta")};
    switch (l) {
    case ListaFaturamentoCPR::Fichas:
        g->setObjectName(s("cxGridFatFT"));
        colunas = {{s("Numero"), s("Número"), 80},        {s("DescricaoServico"), s("Tipo de Serviço"), 180},
                   {s("NomeAdvogado"), s("Advogado"), 180}, {s("Pasta"), s("Pasta"), 110},
                   {s("TempoTime"), s("Horas"), 60},        {s("ValorT"), s("Valor"), 90},
                   {s("Data"), s("Data"), 85}};
        break;
    case ListaFaturamentoCPR::Debites:
        g->setObjectName(s("cxGridFatDeb"));
        colunas = {{s("Numero"), s("Numero"), 80},         {s("DescricaoTipoDebite"), s("Tipo de Debite"), 180},
                   {s("NomeAdvogado"), s("Advogado"), 180}, {s("Pasta"), s("Pasta"), 110},
                   {s("ValorT"), s("Valor"), 90}};
        break;
    case ListaFaturamentoCPR::Pastas:
        g->setObjectName(s("cxGridFatProc"));
        botoes = {s("Codigo_Comp")};
        colunas = {{s("Codigo_Comp"), s("Pasta"), 110},          {s("Descricao"), s("Descrição"), 200},
                   {s("Cliente"), s("Cliente"), 90},              {s("NomeCliente"), s("Nome do Cliente"), 180},
                   {s("Setor"), s("Setor de Custo"), 80},         {s("DescricaoSetor"), s("Descrição do Setor de Custo"), 160},
                   {s("NumPrc1"), s("Processo"), 140},            {s("Comarca"), s("Comarca"), 120},
                   {s("IdForm"), s("IdForm"), 40}};
        break;
    case ListaFaturamentoCPR::DebitesPagos:
        g->setObjectName(s("cxGridPagDeb"));
        colunas = {{s("Numero"), s("Número"), 80},         {s("DescTipoDeb"), s("Tipo de Debite"), 180},
                   {s("NomeAdvogado"), s("Advogado"), 180}, {s("Pasta"), s("Pasta"), 110},
                   {s("ValorT"), s("Valor"), 90},           {s("DataPag"), s("Data Pagamento"), 90}};
        break;
    }
    // Binding creates the columns, so the lookups by field name below must come after it.
    ui_common::bindGrid(g, &lista(l), colunas);
    g->updateColumn(0, [](ui_common::GridColumn& c) { c.footerCount = s("Qtd"); });
    if (l == ListaFaturamentoCPR::Pastas) {
        // Hidden from the user, but abrePastaFaturada() still reads IdForm from the record set.
        g->setColumnVisible(g->columnByField(s("IdForm")), false);
    } else {
        valorFaturamentoCPR(g, "ValorT");
    }
    if (l == ListaFaturamentoCPR::Fichas)
        g->updateColumn(g->columnByField(s("TempoTime")), [](ui_common::GridColumn& c) {
            // The hours are text and can't be added up as numbers, so the footer total comes from
            // a function of its own that receives the column's values.
            c.footerSum = true;
            c.summary = [](const QVariantList& v) { return TotalHorasFichasCPR(v); };
        });
    g->setFooterVisible(true);
    // The field is tested first and the list after it. In the billed debits, a click on Pasta goes
    // to abrePastaItem() and one on Numero to abreDebite(). The list is captured by value because
    // the callback outlives this call.
    g->view()->setItemDelegate(new PintorFaturamentoCPR(g, &lista(l), botoes, [this, l](const QString& campo) {
        if (campo.compare(s("Pasta"), Qt::CaseInsensitive) == 0) abrePastaItem(l);
        else if (l == ListaFaturamentoCPR::Pastas) abrePastaFaturada();
        else if (l == ListaFaturamentoCPR::Fichas) abreFicha();
        else abreDebite(l);
    }));
    v->addWidget(g, 1);
    if (l == ListaFaturamentoCPR::Fichas || l == ListaFaturamentoCPR::Debites) {
        auto* exporta = new QPushButton(s("Exportar para Excel"), w);
        exporta->setObjectName(l == ListaFaturamentoCPR::Fichas ? s("Spb_Exporta_Fat_FT") : s("Spb_Excel_Deb"));
        // Keeps Enter in a dialog from starting an export by way of this button.
        exporta->setAutoDefault(false);
        (l == ListaFaturamentoCPR::Fichas ? Spb_Exporta_Fat_FT : Spb_Excel_Deb) = exporta;
        ui::conecta(exporta, &QPushButton::clicked, this, [g] { ui_common::ExportaCxGrid(g); });
        auto* h = new QHBoxLayout;
        h->addWidget(exporta);
        h->addStretch(1);
        v->addLayout(h);
    }
    m_abas->addTab(w, titulo);
    return w;
}

// The paid debits leave the switch by break and share the final return, so the function has a
// result on every path.
db::RecordSet& PainelFaturamentoCPR::lista(ListaFaturamentoCPR l)
{
    switch (l) {
    case ListaFaturamentoCPR::Fichas: return m_fichas;
    case ListaFaturamentoCPR::Debites: return m_debites;
    case ListaFaturamentoCPR::Pastas: return m_pastas;
    case ListaFaturamentoCPR::DebitesPagos: break;
    }
    return m_pagos;
}

ui_common::Grid* PainelFaturamentoCPR::grade(ListaFaturamentoCPR l) const { return m_grades[int(l)]; }

// The index is looked up by page at each call, since other tabs in the same widget may shift it.
// The page stays in the widget while hidden.
void PainelFaturamentoCPR::mostra(QWidget* aba, bool visivel) { m_abas->setTabVisible(m_abas->indexOf(aba), visivel); }

// Hides the tabs without closing the record sets, so rows already read stay in memory.
void PainelFaturamentoCPR::oculta()
{
    for (QWidget* aba : {Tab_Faturamento_FT, Tab_Faturamento_Debite, tabFatProc, tabPagDebite}) mostra(aba, false);
}

// Asks for the tab's visibility and not the page's: a page behind the current tab is not visible
// as a widget. The values must follow the field order of AbasRegistroCPR.
AbasRegistroCPR PainelFaturamentoCPR::visiveis() const
{
    const auto v = [this](QWidget* aba) { return m_abas->isTabVisible(m_abas->indexOf(aba)); };
    return {v(Tab_Faturamento_FT), v(Tab_Faturamento_Debite), v(tabFatProc), v(tabPagDebite)};
}

// A list is queried just when its tab will show; the others keep their earlier rows behind a
// hidden tab. If only fichasFaturadas is true, one query runs and one tab appears. The queries
// come before the visibility changes, so a tab is filled by the time it shows.
void PainelFaturamentoCPR::atualiza(int cprIdent, bool vinculaPastas)
{
    db::Database db = core::database();
    const AbasRegistroCPR a = DecideAbasRegistroCPR(LeVinculosRegistroCPR(db, cprIdent), vinculaPastas);
    if (a.fichasFaturadas) AbreConsultaBaixas(m_fichas, ConsultaFichasFaturadasBaixa(cprIdent));
    if (a.debitesFaturados) AbreConsultaBaixas(m_debites, ConsultaDebitesFaturadosBaixa(cprIdent));
    if (a.pastasFaturadas) AbreConsultaBaixas(m_pastas, ConsultaPastasFaturadasCPR(cprIdent));
    if (a.debitesPagos) AbreConsultaBaixas(m_pagos, ConsultaDebitesPagosCPR(cprIdent));
    mostra(Tab_Faturamento_FT, a.fichasFaturadas);
    mostra(Tab_Faturamento_Debite, a.debitesFaturados);
    mostra(tabFatProc, a.pastasFaturadas);
    mostra(tabPagDebite, a.debitesPagos);
    for (ui_common::Grid* g : m_grades) g->refreshFooter();
}

// Does nothing on a closed or empty list or a row without a number. The number is copied into the
// callback, so the search doesn't depend on the row staying current.
void PainelFaturamentoCPR::abreFicha()
{
    if (!m_fichas.isActive() || m_fichas.isEmpty() || m_fichas.value(s("Numero")).isNull()) return;
    const int numero = m_fichas.value(s("Numero")).toInt();
    abreTelaDoItem<ui_common::TelaFichaPasta>("FichasTempo1", "TForm_ficha",
                                              "Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente.",
                                              [numero](ui_common::TelaFichaPasta& t) { t.ProcuraFicha(numero); });
}

// Serves billed and paid debits; the parameter picks the record set, and Numero is read the same
// way from both.
void PainelFaturamentoCPR::abreDebite(ListaFaturamentoCPR l)
{
    db::RecordSet& rs = lista(l);
    if (!rs.isActive() || rs.isEmpty() || rs.value(s("Numero")).isNull()) return;
    const int numero = rs.value(s("Numero")).toInt();
    // Searched with every status and without dates, paid or billed alike.
    abreTelaDoItem<ui_common::TelaDebitePasta>("N1Debites", "TForm_Debite",
                                               "Por favor, encerre a operação com a tela de Debites e tente novamente.",
                                               [numero](ui_common::TelaDebitePasta& t) { t.ProcuraDebite(numero); });
}

// For the lists that have a Pasta field. An empty folder needs no test here because
// AbrePastaDoItemCPR() returns on it.
void PainelFaturamentoCPR::abrePastaItem(ListaFaturamentoCPR l)
{
    db::RecordSet& rs = lista(l);
    if (!rs.isActive() || rs.isEmpty()) return;
    AbrePastaDoItemCPR(m_abas->window(), rs.value(s("Pasta")).toString());
}

// Opens the folder of the billed row, after checking the user's access and whether the target
// screen is free. Here the row's own IdForm chooses the screen, unlike AbrePastaDoItemCPR(), which
// goes by what IDFormPasta returns.
void PainelFaturamentoCPR::abrePastaFaturada()
{
    if (!m_pastas.isActive() || m_pastas.isEmpty()) return;
    const QString pasta = m_pastas.value(s("Codigo_Comp")).toString().trimmed();
    if (pasta.isEmpty()) return;
    // Comes before IDFormPasta, so a user without access leaves no folder kind behind in the main
    // window.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::Pastas))) return;
    // The row's kind, kept in the main window for the folder screen.
    const int tipo = m_pastas.value(s("IdForm")).toInt();
    // Called for its effect; the returned kind is ignored in favour of tipo.
    core::IDFormPasta(pasta, 9, true);
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    if (tipo == 3) {
        // A disabled menu item is taken as a sign that the screen is in use. If the menu service
        // is absent, menu is null and this test is skipped.
        if (menu && !menu->itemHabilitado(s("MenuPastasConsultivo"))) {
            ui::information(s("Por favor, encerre a operação com a tela de Pastas (Consultivo) e tente novamente."));
            return;
        }
        ui_common::TelaPastaConsultivo* consultivo = nullptr;
        if (QWidget* w = ui_common::createScreenWith(s("TfrmPastaSimplificada_Consultivo"), m_abas->window(), consultivo)) {
            consultivo->ProcuraPasta(pasta, false);
            w->show();
        }
        return;
    }
    core::FormPastas& pastas = core::requireService<core::FormPastas>();
    // If the folder screen is already open, the user is told to finish there and the folder is not
    // loaded.
    if (pastas.telaAberta()) {
        ui::information(s("Por favor, encerre a operação com a tela de Pastas e tente novamente."));
        return;
    }
    if (QWidget* w = pastas.abreext(pasta)) w->show();
}

} // namespace lavrix::payables
