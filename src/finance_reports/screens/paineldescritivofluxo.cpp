/*
 * Shows the stored cash flow per launch type in a grid, with the period's totals below it. Opening
 * the panel just reads what the table holds; a search asks for confirmation, rebuilds the table
 * for the typed period and then reads it again. Both ways end in reabre, which fills the in-memory
 * record set behind the grid and the three total boxes. The business unit comes from a callback,
 * so each rebuild uses the unit current at that moment.
 */
#include "finance_reports/screens/paineldescritivofluxo.h"

#include "platform/ui/failure.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/rules/fluxodet.h"
#include "platform/dataset/recordset.h"
#include "platform/report/format.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::finance_reports {

namespace {

// Returns the widget with its own type, so that creation, naming and assignment fit in one
// expression.
template <class W>
W* nomeadoDescritivo(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The text must be a complete, real date: a half-filled mask or a 31st of February throws instead
// of yielding an invalid date.
QDate dataDescritivo(const QLineEdit* e)
{
    const QDate d = QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(e->text()).toStdString());
    return d;
}

} // namespace

// The record set, edits and total boxes must all exist before the final reabre, which writes to
// them.
PainelDescritivoFluxo::PainelDescritivoFluxo(std::function<QString()> unidade, bool multiplasMoedas, QWidget* parent)
    : QWidget(parent), m_unidade(std::move(unidade)), m_multiplas(multiplasMoedas)
{
    setObjectName(QStringLiteral("PainelDescritivo"));
    // The panel is the parent and so owns the record set. The order of the fields added below is
    // the order in which reabre passes its values.
    TFluxoDet = new db::RecordSet(this);
    TFluxoDet->setObjectName(QStringLiteral("TFluxoDet"));
    for (const char* n : {"tipo", "Tipo_ext", "Moeda"}) TFluxoDet->addField(QString::fromLatin1(n), db::ColumnType::Text);
    for (const char* n : {"Pagar", "Receber", "Saldo"})
        TFluxoDet->addField(QString::fromLatin1(n), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    TFluxoDet->open();

    const auto data = [this](const char* nome, const QDate& d) {
        auto* e = nomeadoDescritivo(new QLineEdit(this), nome);
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(100);
        e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        return e;
    };
    const QDate hoje = QDate::currentDate();
    // The period starts as the whole current month, from day 1 to its last day.
    MaskEdit3 = data("MaskEdit3", QDate(hoje.year(), hoje.month(), 1));
    MaskEdit4 = data("MaskEdit4", QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    BtnProcurar = nomeadoDescritivo(new QPushButton(QStringLiteral("&Procurar"), this), "BtnProcurarDet");

    PanelMoeda = nomeadoDescritivo(new QWidget(this), "PanelMoedaDet");
    DBLookMoeda = nomeadoDescritivo(new QComboBox(PanelMoeda), "DBLookMoedaDet");
    DBLookMoeda->setMinimumWidth(160);
    BtnLimpaMoeda = nomeadoDescritivo(new QPushButton(QStringLiteral("Limpar"), PanelMoeda), "BtnLimpaMoedaDet");
    auto* lm = new QHBoxLayout(PanelMoeda);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(new QLabel(QStringLiteral("Converter para moeda : "), PanelMoeda));
    lm->addWidget(DBLookMoeda);
    lm->addWidget(BtnLimpaMoeda);
    PanelMoeda->setVisible(m_multiplas);
    if (m_multiplas) {
        // The blank entry at index 0 means no conversion; moeda() and the clear button both rely
        // on that position. The list is read just when several currencies are in use.
        DBLookMoeda->addItem(QString(), QString());
        for (const auto& [codigo, texto] : LeMoedas(core::database())) DBLookMoeda->addItem(texto, codigo);
    }

    PanelProgresso = nomeadoDescritivo(new QWidget(this), "PanelProgresso");
    Gauge1 = nomeadoDescritivo(new QProgressBar(PanelProgresso), "Gauge1");
    (new QHBoxLayout(PanelProgresso))->addWidget(Gauge1);
    PanelProgresso->setVisible(false);

    GridFluxoDet = nomeadoDescritivo(new ui_common::Grid(this), "GridFluxoDet");
    ui_common::bindGrid(GridFluxoDet, TFluxoDet,
                        {{QStringLiteral("tipo"), QStringLiteral("Tipo"), 90},
                         {QStringLiteral("Tipo_ext"), QStringLiteral("Descrição"), 300},
                         {QStringLiteral("Pagar"), QStringLiteral("Pagar"), 110},
                         {QStringLiteral("Receber"), QStringLiteral("Receber"), 110},
                         {QStringLiteral("Moeda"), QStringLiteral("Moeda"), 50}});
    for (const char* campo : {"Pagar", "Receber"})
        GridFluxoDet->updateColumn(GridFluxoDet->columnByField(QString::fromLatin1(campo)),
                                   [](ui_common::GridColumn& col) { col.alignment = QStringLiteral("D"); });
    // The column stays bound and is merely hidden with one currency, so the grid's setup is the
    // same in both cases.
    GridFluxoDet->setColumnVisible(GridFluxoDet->columnByField(QStringLiteral("Moeda")), m_multiplas);

    // Built by one helper so the three totals are alike: filled by reabre and not editable.
    const auto total = [this](const char* nome) {
        auto* e = nomeadoDescritivo(new QLineEdit(this), nome);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    EditAPagar = total("EditAPagar");
    EditAReceber = total("EditAReceber");
    EditDiferenca = total("EditDiferenca");

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Inicio"), this));
    topo->addWidget(MaskEdit3);
    topo->addWidget(new QLabel(QStringLiteral("Fim"), this));
    topo->addWidget(MaskEdit4);
    topo->addWidget(BtnProcurar);
    topo->addWidget(PanelMoeda);
    topo->addStretch();
    auto* totais = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> caixas[] = {
        {"A Pagar", EditAPagar}, {"A Receber", EditAReceber}, {"Diferença", EditDiferenca}};
    for (const auto& [rotulo, caixa] : caixas) {
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        totais->addWidget(caixa);
    }
    totais->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(PanelProgresso);
    l->addWidget(GridFluxoDet, 1);
    l->addLayout(totais);

    ui::conecta(BtnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(BtnLimpaMoeda, &QPushButton::clicked, this, [this] { DBLookMoeda->setCurrentIndex(0); });
    // Only reads, without recalculating, so opening the tab leaves the stored table as it was. The
    // empty third value is the sector, meaning every sector. The callback is tested first because
    // calling an empty std::function throws.
    reabre({MaskEdit3->text().isEmpty() ? hoje : dataDescritivo(MaskEdit3), dataDescritivo(MaskEdit4), QString(),
            m_unidade ? m_unidade() : QString()});
}

QString PainelDescritivoFluxo::moeda() const
{
    // Index 0 is the blank entry and -1 is no selection; both mean no currency.
    if (!m_multiplas || DBLookMoeda->currentIndex() <= 0) return {};
    const QString codigo = DBLookMoeda->currentData().toString();
    // The combo carries the currency's code, while the calculation wants its symbol, hence the
    // extra read.
    return codigo.isEmpty() ? QString() : LeSimboloMoeda(core::database(), codigo);
}

void PainelDescritivoFluxo::btnProcurarClick()
{
    // These two calls are made for their exception alone: a bad date is reported before the
    // question is asked and before anything is rebuilt.
    dataDescritivo(MaskEdit3);
    dataDescritivo(MaskEdit4);
    if (!core::Confirma(QStringLiteral("Ao selecionar o novo periodo, voce estara desvinculando este modulo, do fluxo "
                                       "principal. Deseja Continuar?")))
        return;
    AtualFluxDet();
}

// Reads the dates again and asks nothing, so a direct call rebuilds the table without
// confirmation.
void PainelDescritivoFluxo::AtualFluxDet()
{
    ParametrosFluxoDet p;
    p.filtro = {dataDescritivo(MaskEdit3), dataDescritivo(MaskEdit4), QString(), m_unidade ? m_unidade() : QString()};
    p.moeda = moeda();
    p.multiplasMoedas = m_multiplas;
    p.hoje = QDate::currentDate();
    // Each report sets the maximum as well, which replaces the provisional 100 below once the real
    // total is known.
    p.progresso = [this](int feitos, int total) {
        Gauge1->setMaximum(total);
        Gauge1->setValue(feitos);
    };
    Gauge1->setMaximum(100);
    Gauge1->setValue(1);
    PanelProgresso->setVisible(true);
    // Runs on every way out, so the progress panel also disappears when the calculation throws.
    const auto fim = qScopeGuard([this] {
        PanelProgresso->setVisible(false);
        Gauge1->setValue(0);
    });
    // The namespace is required: inside the class the plain name finds the member function, which
    // takes no arguments.
    finance_reports::AtualFluxDet(core::database(), p);
    // Passing the same filter keeps the totals on the period the table was just built for.
    reabre(p.filtro);
}

void PainelDescritivoFluxo::reabre(const FiltroFluxoDet& totais)
{
    db::Database db = core::database();
    // Launch type code to description; a code without an entry passes an empty text to
    // TipoExtFluxoDet.
    QHash<QString, QString> descricoes;
    for (const auto& [codigo, descricao] : LeTiposLanFluxoDet(db)) descricoes.insert(codigo, descricao);
    // Without emptying first, each reload would add its rows below the previous ones.
    TFluxoDet->emptyDataSet();
    for (const LinhaFluxoDet& l : LeFluxoDet(db))
        TFluxoDet->appendRecord({l.tipo, TipoExtFluxoDet(l.tipo, descricoes.value(l.tipo)), l.Moeda, QVariant::fromValue(l.Pagar),
                                 QVariant::fromValue(l.Receber), QVariant::fromValue(l.Saldo)});
    // Appending leaves the cursor on the new rows, so the grid is sent back to the top.
    TFluxoDet->first();
    // The totals are a separate read with the given filter, not a sum of the rows above.
    // LeFluxoDet takes no period, so the two agree only if the caller passes the one the table was
    // built with.
    const TotaisFluxoDet t = LeTotaisFluxoDet(db, totais);
    const auto valor = [](Currency v) { return report::formatValue(QVariant::fromValue(v), QStringLiteral("#,##0.00")); };
    EditAPagar->setText(valor(t.debitos));
    EditAReceber->setText(valor(t.creditos));
    EditDiferenca->setText(valor(t.total()));
}

} // namespace lavrix::finance_reports
