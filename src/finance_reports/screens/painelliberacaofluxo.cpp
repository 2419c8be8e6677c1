/*
 * Lets the user release payables for payment against a chosen account, or withdraw that release,
 * and shows how the accounts stand. Abresaldo is the centre: it reads the payables into m_linhas
 * and the accounts into a local list, then fills the two record sets behind the grids and the
 * total labels. The other handlers go from a grid row back to m_linhas by index, so the two must
 * keep the same order. Releasing and cancelling hand the selected ids to a service, reload, and
 * then show its error.
 */
#include "finance_reports/screens/painelliberacaofluxo.h"

#include "platform/ui/failure.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "finance_reports/rules/liberacaofluxo.h"
#include "finance_reports/screens/tform_obs.h"
#include "payables/screens/tform_libera.h"
#include "platform/dataset/recordset.h"
#include "platform/report/format.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/pickers/tform_entrfin.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::finance_reports {

namespace {

// Hands back the same pointer with its concrete type, so creating, naming and storing a widget fit
// in one expression.
template <class W>
W* nomeadoLiberacao(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QString valorLiberacao(Currency v) { return report::formatValue(QVariant::fromValue(v), QStringLiteral("#,##0.00")); }

// Turns a masked edit into a date or throws ErroConversao; it does not return an invalid date. An
// edit left blank still holds the mask's slashes and is refused, and so is a day the calendar
// lacks, such as 31/02/2024.
QDate dataLiberacao(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(e->text()).toStdString());
    return d;
}

// The payables grid: released rows ("liberado p/ Baixa") in black, the
// others in silver.
class PintorLiberacaoFluxo : public ui_common::GridCellPainter {
public:
    explicit PintorLiberacaoFluxo(ui_common::Grid* grid) : ui_common::GridCellPainter(grid), m_grid(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The column is looked up by field on each paint, so the rule does not depend on where the
        // status column stands. Without that column the row counts as not released and is drawn in
        // silver.
        const int c = m_grid->columnByField(QStringLiteral("Status_ext"));
        // The test is on the displayed text and is exact: should Status_ext word this state
        // differently, released rows would turn silver too.
        const bool liberado = c >= 0 && i.sibling(i.row(), c).data().toString() == QLatin1String("liberado p/ Baixa");
        QStyleOptionViewItem opt = o;
        initStyleOption(&opt, i);
        const bool selecionado = opt.state & QStyle::State_Selected;
        ui_common::PintaItem(p, opt, selecionado ? opt.palette.color(QPalette::Highlight) : opt.palette.color(QPalette::Base),
                             selecionado ? opt.palette.color(QPalette::HighlightedText)
                                         : (liberado ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0)),
                             false);
    }

private:
    ui_common::Grid* m_grid;
};

} // namespace

// Builds in order of dependency: the record sets get their fields and are opened before
// montaGrades binds them, and montaFiltros creates the buttons that are placed further down. The
// signals are connected last, when the widgets their handlers touch exist.
PainelLiberacaoFluxo::PainelLiberacaoFluxo(std::function<QString()> unidade, QWidget* parent)
    : QWidget(parent), m_unidade(std::move(unidade))
{
    setObjectName(QStringLiteral("PainelLiberacao"));
    TcprLibera = new db::RecordSet(this);
    TcprLibera->setObjectName(QStringLiteral("TcprLibera"));
    // The order of the addField calls is a contract with Abresaldo, whose appendRecord fills this
    // set by position: Cpr_ident first, Vatual last. A field added in the middle needs its value
    // at the same place there.
    TcprLibera->addField(QStringLiteral("Cpr_ident"), db::ColumnType::Integer).setVisible(false);
    TcprLibera->addField(QStringLiteral("Status"), db::ColumnType::Integer).setVisible(false);
    for (const char* n : {"Tipodoc", "Numdoc", "CliFOr", "Status_ext", "Portador_ext", "Portador"})
        TcprLibera->addField(QString::fromLatin1(n), db::ColumnType::Text);
    for (const char* n : {"Dt_Progr", "Dt_Vencim"})
        TcprLibera->addField(QString::fromLatin1(n), db::ColumnType::Date).setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    TcprLibera->addField(QStringLiteral("Vatual"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    TcprLibera->open();
    TsaldosB = new db::RecordSet(this);
    TsaldosB->setObjectName(QStringLiteral("TsaldosB"));
    for (const char* n : {"Portador", "descricao"}) TsaldosB->addField(QString::fromLatin1(n), db::ColumnType::Text);
    for (const char* n : {"Saldo", "Usado", "Restante"})
        TsaldosB->addField(QString::fromLatin1(n), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    TsaldosB->open();

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(montaFiltros());
    montaGrades();
    auto* meio = new QHBoxLayout;
    auto* bancos = new QVBoxLayout;
    bancos->addWidget(GridBancos, 1);
    auto* totais = new QHBoxLayout;
    LblTotalSaldo = nomeadoLiberacao(new QLabel(QStringLiteral("0,00"), this), "LblTotalSaldo");
    LblTotalUsado = nomeadoLiberacao(new QLabel(QStringLiteral("0,00"), this), "LblTotalUsado");
    LblTotalRestante = nomeadoLiberacao(new QLabel(QStringLiteral("0,00"), this), "LblTotalRestante");
    for (QLabel* l : {LblTotalSaldo, LblTotalUsado, LblTotalRestante}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totais->addWidget(l);
    }
    bancos->addLayout(totais);
    meio->addLayout(bancos, 1);
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {BtnProcurar, BtnLiberar, BtnCancelar, BtnGED, BtnExportar}) botoes->addWidget(b);
    botoes->addStretch();
    meio->addLayout(botoes);
    raiz->addLayout(meio, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total de Contas->"), this));
    LblTotalContas = nomeadoLiberacao(new QLabel(QStringLiteral("0.00"), this), "LblTotalContas");
    total->addWidget(LblTotalContas);
    raiz->addWidget(GridLibera, 2);
    raiz->addLayout(total);

    ui::conecta(BtnProcurar, &QPushButton::clicked, this, [this] { Abresaldo(); });
    ui::conecta(BtnLiberar, &QPushButton::clicked, this, [this] { btnLiberarClick(); });
    ui::conecta(BtnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(BtnGED, &QPushButton::clicked, this, [this] { btnGEDClick(); });
    ui::conecta(BtnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
    ui::conecta(BtnBanco, &QToolButton::clicked, this,
                [this] { EditBan->setText(ui_common::Form_entrFin().IniciaBan(EditBan->text().trimmed())); });
    ui::conecta(GridLibera->view(), &QTreeView::doubleClicked, this, [this] { abreObservacoes(); });
    ui::conecta(TcprLibera, &db::RecordSet::currentChanged, this, [this](int) { aoRolar(); });
}

QWidget* PainelLiberacaoFluxo::montaFiltros()
{
    auto* topo = new QWidget(this);
    auto* periodo = nomeadoLiberacao(new QGroupBox(QStringLiteral(" Período "), topo), "GroupPeriodo");
    const auto data = [periodo](const char* nome, const QDate& d) {
        auto* e = nomeadoLiberacao(new QLineEdit(periodo), nome);
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(100);
        e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        return e;
    };
    // The period starts as the whole current month: opened on 10/02/2024 it runs from 01/02/2024
    // to 29/02/2024, since daysInMonth knows leap years.
    const QDate hoje = QDate::currentDate();
    MaskEdit5 = data("MaskEdit5", QDate(hoje.year(), hoje.month(), 1));
    MaskEdit6 = data("MaskEdit6", QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    auto* lp = new QHBoxLayout(periodo);
    lp->addWidget(new QLabel(QStringLiteral("Inicio"), periodo));
    lp->addWidget(MaskEdit5);
    lp->addWidget(new QLabel(QStringLiteral("Fim"), periodo));
    lp->addWidget(MaskEdit6);

    RadioGroup2 = nomeadoLiberacao(new QGroupBox(QStringLiteral(" Status "), topo), "RadioGroup2");
    RadioStatus0 = nomeadoLiberacao(new QRadioButton(QStringLiteral("Aguardando Depto."), RadioGroup2), "RadioStatus0");
    RadioStatus1 = nomeadoLiberacao(new QRadioButton(QStringLiteral("Aguardando Diretoria"), RadioGroup2), "RadioStatus1");
    RadioStatus2 = nomeadoLiberacao(new QRadioButton(QStringLiteral("Todos"), RadioGroup2), "RadioStatus2");
    RadioStatus2->setChecked(true);
    auto* ls = new QHBoxLayout(RadioGroup2);
    for (QRadioButton* r : {RadioStatus0, RadioStatus1, RadioStatus2}) ls->addWidget(r);

    auto* banco = nomeadoLiberacao(new QGroupBox(QStringLiteral("Banco a ser usado"), topo), "GroupBanco");
    EditBan = nomeadoLiberacao(new QLineEdit(banco), "EditBan");
    BtnBanco = nomeadoLiberacao(new QToolButton(banco), "BtnBanco");
    BtnBanco->setText(QStringLiteral("..."));
    auto* lb = new QHBoxLayout(banco);
    lb->addWidget(EditBan);
    lb->addWidget(BtnBanco);

    const auto botao = [this](const char* nome, const char* texto) {
        return nomeadoLiberacao(new QPushButton(QString::fromUtf8(texto), this), nome);
    };
    BtnProcurar = botao("BtnProcurarLib", "Procurar");
    BtnLiberar = botao("BtnLiberar", "Liberar");
    BtnCancelar = botao("BtnCancelarLib", "Cancelar");
    BtnGED = botao("BtnGEDLib", "GED");
    BtnExportar = botao("BtnExportarLib", "Exportar para Excel");

    auto* l = new QHBoxLayout(topo);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(periodo);
    l->addWidget(RadioGroup2);
    l->addWidget(banco, 1);
    return topo;
}

void PainelLiberacaoFluxo::montaGrades()
{
    GridBancos = nomeadoLiberacao(new ui_common::Grid(this), "GridBancos");
    ui_common::bindGrid(GridBancos, TsaldosB,
                        {{QStringLiteral("descricao"), QStringLiteral("Descrição"), 200},
                         {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 100},
                         {QStringLiteral("Usado"), QStringLiteral("Usado"), 100},
                         {QStringLiteral("Restante"), QStringLiteral("Restante"), 100}});
    GridLibera = nomeadoLiberacao(new ui_common::Grid(this), "GridLibera");
    ui_common::bindGrid(GridLibera, TcprLibera,
                        {{QStringLiteral("Tipodoc"), QStringLiteral("Tipo Docto."), 60},
                         {QStringLiteral("Numdoc"), QStringLiteral("Num. Docto."), 90},
                         {QStringLiteral("CliFOr"), QStringLiteral("Fornecedor"), 220},
                         {QStringLiteral("Dt_Progr"), QStringLiteral("Data Programação"), 100},
                         {QStringLiteral("Dt_Vencim"), QStringLiteral("Data Vencimento"), 100},
                         {QStringLiteral("Vatual"), QStringLiteral("Valor Atual"), 100},
                         {QStringLiteral("Status_ext"), QStringLiteral("Status"), 130},
                         {QStringLiteral("Portador_ext"), QStringLiteral("Portador"), 150}});
    // Both grids go through one list of amount fields. columnByField gives a negative index for a
    // field the grid lacks, as with Vatual in GridBancos, and such a field is passed over.
    for (ui_common::Grid* g : {GridBancos, GridLibera})
        for (const char* campo : {"Saldo", "Usado", "Restante", "Vatual"})
            if (const int c = g->columnByField(QString::fromLatin1(campo)); c >= 0)
                g->updateColumn(c, [](ui_common::GridColumn& col) { col.alignment = QStringLiteral("D"); });
    GridLibera->setMultiSelect(true);
    GridLibera->view()->setItemDelegate(new PintorLiberacaoFluxo(GridLibera));
    // Comes after bindGrid has made the columns the layout applies to. The panel itself stands in
    // when formOf gives no form.
    ui_common::RestauraLayoutGrid(ui_common::formOf(this) ? ui_common::formOf(this) : this, GridLibera);
}

int PainelLiberacaoFluxo::statusEscolhido() const
{
    // 0 and 1 are the two waiting states; 2 is the fallback, which also covers no button being
    // checked.
    return RadioStatus0->isChecked() ? 0 : RadioStatus1->isChecked() ? 1 : 2;
}

void PainelLiberacaoFluxo::Abresaldo()
{
    // Both dates are read before anything else, so an invalid one throws while the rows, the
    // labels and the flag are still as they were.
    const QDate inicio = dataLiberacao(MaskEdit5);
    const QDate fim = dataLiberacao(MaskEdit6);
    db::Database db = core::database();
    // The unit is asked for at this moment, so a change on the screen counts from the next search;
    // without a callback it is empty.
    ConsultaLiberacao c{inicio, fim, statusEscolhido(), m_unidade ? m_unidade() : QString(), core::session().userCode};
    m_linhas = LeCprLiberacao(db, c);
    // The balances get the same period and unit but not the status choice, so narrowing the
    // payables by status leaves the query for the accounts unchanged. Today's date goes in apart
    // from the period.
    const std::vector<SaldoBancoLiberacao> saldos = LeSaldosLiberacao(db, QDate::currentDate(), inicio, fim, c.unidade);

    // Filling may move the current record, and aoRolar would then overwrite the bank the user
    // typed. The flag silences it, and the scope guard lowers the flag even when an append throws;
    // otherwise scrolling would stop proposing banks.
    m_preenchendo = true;
    const auto fimPreenchimento = qScopeGuard([this] { m_preenchendo = false; });
    TcprLibera->emptyDataSet();
    Currency totalContas;
    // One row is appended per element and in the vector's order, so row n of the set is
    // m_linhas[n], and the handlers count on that. Skipping or sorting rows here would make them
    // act on another payable.
    for (const CprLiberacao& p : m_linhas) {
        const Currency vatual = VatualLiberacao(p);
        totalContas += vatual;
        TcprLibera->appendRecord({p.Cpr_ident, p.Status, p.Tipodoc, p.Numdoc, CliFOrLiberacao(p), Status_ext(p.Status),
                                  p.Portador_ext, p.Portador, p.Dt_Progr, p.Dt_Vencim, QVariant::fromValue(vatual)});
    }
    m_preenchendo = false;
    TcprLibera->first();
    TsaldosB->emptyDataSet();
    Currency saldo, usado, restante;
    for (const SaldoBancoLiberacao& s : saldos) {
        saldo += SaldoLiberacao(s);
        usado += s.Usado;
        restante += RestanteLiberacao(s);
        TsaldosB->appendRecord({s.codigo, s.descricao, QVariant::fromValue(SaldoLiberacao(s)), QVariant::fromValue(s.Usado),
                                QVariant::fromValue(RestanteLiberacao(s))});
    }
    TsaldosB->first();
    LblTotalSaldo->setText(valorLiberacao(saldo));
    LblTotalUsado->setText(valorLiberacao(usado));
    LblTotalRestante->setText(valorLiberacao(restante));
    LblTotalContas->setText(valorLiberacao(totalContas));
    aoRolar();
}

QList<int> PainelLiberacaoFluxo::GetCPRSelecionadas() const
{
    QList<int> ids;
    // Row numbers outside m_linhas are dropped. With ids 501, 502 and 503 loaded and rows 0 and 2
    // selected, the result holds 501 and 503; with no selection it is empty and the callers stop
    // there.
    for (int linha : ui_common::linhasSelecionadas(GridLibera))
        if (linha >= 0 && linha < int(m_linhas.size())) ids << m_linhas[std::size_t(linha)].Cpr_ident;
    return ids;
}

void PainelLiberacaoFluxo::aoRolar()
{
    if (m_preenchendo) return;
    const int linha = TcprLibera->isEmpty() ? -1 : TcprLibera->row();
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    // When the rule finds no bank for the row, EditBan keeps what it had, be it typed or proposed
    // by an earlier row.
    if (const auto banco = BancoDaLinhaLiberacao(m_linhas[std::size_t(linha)])) EditBan->setText(*banco);
}

void PainelLiberacaoFluxo::mostraResultado(const QString& erro)
{
    if (!erro.isEmpty()) ui::error(erro);
}

// Checks in a fixed order: access, typed bank, valid account, selected payables, confirmation. A
// failure at one of them returns before the release service is called, so nothing is released
// halfway through the questions.
void PainelLiberacaoFluxo::btnLiberarClick()
{
    if (!core::acessoPermitido(QString::fromLatin1(core::access::LiberaPagamentoFluxo), true)) return;
    const QString banco = EditBan->text().trimmed();
    if (banco.isEmpty()) {
        ui::error(QString::fromUtf8(MsgNenhumBanco));
        return;
    }
    db::Database db = core::database();
    const core::Session& s = core::session();
    ContextoLiberacao ctx;
    ctx.usuario = s.userCode;
    ctx.unidade = m_unidade ? m_unidade() : QString();
    // The permitted accounts depend on the session's unit, on its allUnits flag and on a system
    // parameter; recusaConta below measures the chosen account against them.
    ctx.contas = LeContasPermitidas(db, core::datamGer().LeParametroLogico(QStringLiteral("RestringeUsuarioUnidadeBanco")), s.unit,
                                    s.allUnits);
    // The picker's validator shows its own message for a group or an
    // unknown code; an account outside the user's is refused the same way.
    QString conta = ui_common::Form_entrFin().askBan(banco, true);
    // A refused account is cleared so that it meets the same exit as an unknown one. The user then
    // sees two messages in a row, first the reason and then the general one.
    if (!conta.isEmpty()) {
        if (const QString recusa = recusaConta(conta, ctx.contas); !recusa.isEmpty()) {
            ui::error(recusa);
            conta.clear();
        }
    }
    if (conta.isEmpty()) {
        ui::error(QString::fromUtf8(MsgNenhumBancoValido));
        return;
    }
    const QList<int> ids = GetCPRSelecionadas();
    if (ids.isEmpty()) {
        ui::error(QString::fromUtf8(MsgNenhumaContaSelecionada));
        return;
    }
    if (!core::Confirma(QString::fromUtf8(PerguntaLiberar))) return;
    const ResultadoLiberacaoFluxo r = LiberaContasFluxo(db, ctx, conta, ids);
    // Reloads whether or not the service reported an error, so the grid shows what is stored; r is
    // kept apart so that its message comes over the refreshed rows.
    Abresaldo();
    mostraResultado(r.erro);
}

void PainelLiberacaoFluxo::btnCancelarClick()
{
    if (!core::acessoPermitido(QString::fromLatin1(core::access::LiberaPagamentoFluxo), true)) return;
    const QList<int> ids = GetCPRSelecionadas();
    if (ids.isEmpty()) {
        ui::error(QString::fromUtf8(MsgNenhumaContaSelecionada));
        return;
    }
    // The dialog belongs to the payables module and comes through instancia, so its captions and
    // visible fields are set before each use instead of relying on how it was left.
    payables::TForm_Libera* d = payables::TForm_Libera::instancia();
    d->setWindowTitle(QStringLiteral("Cancelamento de Liberação"));
    d->Label1->setText(QStringLiteral("Confirma cancelamento Liberação?"));
    d->cbRestricoes->setVisible(false);
    d->DataRestricao->setVisible(false);
    d->Lbl_SubStatus->setVisible(false);
    d->DBLook_SubStatus->setVisible(false);
    d->Label2->setText(QStringLiteral("Motivo:"));
    d->Label2->setVisible(true);
    d->Editrestr->setVisible(true);
    // A confirmed dialog leaves the reason in Restricao, which goes to the service with the ids.
    // No account is involved, so ctx.contas stays at its default. Without confirmation nothing is
    // cancelled, yet the lists are read again.
    if (d->inicia()) {
        db::Database db = core::database();
        ContextoLiberacao ctx;
        ctx.usuario = core::session().userCode;
        ctx.unidade = m_unidade ? m_unidade() : QString();
        ctx.momento = core::DataServidor(db);
        const ResultadoLiberacaoFluxo r = CancelaLiberacaoFluxo(db, ctx, ids, d->Restricao);
        Abresaldo();
        mostraResultado(r.erro);
        return;
    }
    Abresaldo();
}

void PainelLiberacaoFluxo::btnGEDClick()
{
    const int linha = TcprLibera->isEmpty() ? -1 : TcprLibera->row();
    // Works on the current row and not on the selection. With no current payable, or an id that is
    // not positive, nothing opens.
    if (linha < 0 || linha >= int(m_linhas.size()) || m_linhas[std::size_t(linha)].Cpr_ident <= 0) return;
    ui_common::AbreGED(QStringLiteral("CPR"), QString::number(m_linhas[std::size_t(linha)].Cpr_ident));
}

void PainelLiberacaoFluxo::btnExportarClick()
{
    if (!TcprLibera->isEmpty()) ui_common::ExportaCxGrid(GridLibera);
}

void PainelLiberacaoFluxo::abreObservacoes()
{
    // The texts come from the last Abresaldo, not from a new read. The dialog object ends with
    // this method and nothing is read back from it, so a change made to the texts is not stored
    // from here.
    const int linha = TcprLibera->isEmpty() ? -1 : TcprLibera->row();
    if (linha < 0 || linha >= int(m_linhas.size())) return;
    TForm_obs obs(this);
    obs.DBMemo1->setVisible(true);
    obs.DBEdit1->setVisible(false);
    obs.inicia(3, m_linhas[std::size_t(linha)].Obs, m_linhas[std::size_t(linha)].Historico);
}

} // namespace lavrix::finance_reports
