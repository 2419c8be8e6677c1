/*
 * Runs the cash flow window: a day table that can be browsed and edited, a column of commands
 * beside it, and further tabs for the chart, the description and the release of payables. TFluxo
 * is the shared state; the grid, the edits, the chart and the navigation buttons work on that one
 * record set, and its signals keep the buttons in step with it. The constructor creates it first,
 * builds the panels around it and then loads it through reabre. The tabs that depend on the unit
 * ask the window for it through a callback.
 */
#include "finance_reports/screens/tform_disp_fluxo.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/data/listasfiltro.h"
#include "finance_reports/rules/fluxocaixa.h"
#include "finance_reports/screens/paineldescritivofluxo.h"
#include "finance_reports/screens/painelgraficofluxo.h"
#include "finance_reports/screens/painelliberacaofluxo.h"
#include "finance_reports/screens/trel_flux.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

namespace {

// The QPointer turns null by itself when the window is destroyed, so instancia cannot give back a
// dangling pointer. Being local to the function, it is created at the first call.
QPointer<TForm_Disp_Fluxo>& telaFluxoAberta()
{
    static QPointer<TForm_Disp_Fluxo> p;
    return p;
}

// The day grid's painter: the standard cells and the ellipses of "Pagar",
// "Receber" and "Observações".
class PintorDiasFluxo : public ui_common::GridCellPainter {
public:
    PintorDiasFluxo(ui_common::Grid* grid, ui_common::CellButtons::Action acao)
        : ui_common::GridCellPainter(grid),
          m_botoes(grid, {QStringLiteral("Pagar"), QStringLiteral("Receber"), QStringLiteral("OBS1")}, std::move(acao))
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The cell is drawn first and the button over it; the other way round the cell's
        // background would hide the button.
        ui_common::GridCellPainter::paint(p, o, i);
        m_botoes.paint(p, o, i);
    }
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& o, const QModelIndex& i) override
    {
        // The button has first claim on the event; only what it does not take goes on to the
        // normal cell handling.
        return m_botoes.editorEvent(e, o, i) || ui_common::GridCellPainter::editorEvent(e, m, o, i);
    }

private:
    ui_common::CellButtons m_botoes;
};

QPushButton* botaoFluxo(QWidget* pai, const char* nome, const char* texto, const char* dica = nullptr)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (dica) b->setToolTip(QString::fromUtf8(dica));
    return b;
}

} // namespace

// While it lives, code that asks whether the box is ticked gets no; the destructor puts back what
// the user had, also when an exception leaves the scope. Nested uses work: the inner one saves and
// restores unticked, the outer one the real choice. The box must outlive the object, which keeps
// only a pointer.
SuspendeRecalculo::SuspendeRecalculo(QCheckBox* caixa) : m_caixa(caixa), m_estava(caixa->isChecked())
{
    m_caixa->setChecked(false);
}

SuspendeRecalculo::~SuspendeRecalculo() { m_caixa->setChecked(m_estava); }

// The order matters. TFluxo and m_multiplas come first because the grid, the chart or the
// description need them, the side panel comes before the grid because the record set's callbacks
// use its unit box and buttons, and reabre comes after both.
TForm_Disp_Fluxo::TForm_Disp_Fluxo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Disp_Fluxo"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    // Closing destroys the window, so it has to be created with new, and a later opening starts
    // from a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    telaFluxoAberta() = this;
    TFluxo = new db::RecordSet(this);
    TFluxo->setObjectName(QStringLiteral("TFluxo"));
    m_multiplas = core::datamGer().LeParametroLogico(QStringLiteral("MultiplasMoedas"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto aba = [this](const char* nome, const char* titulo) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, QString::fromUtf8(titulo));
        return w;
    };
    TabFluxo = aba("TabFluxo", "Fluxo");
    TabGrafico = aba("TabGrafico", "Grafico");
    TabDescritivo = aba("TabDescritivo", "Descritivo");
    TabLiberacao = aba("TabLiberacao", "Liberação");

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    montaPainelDireito(painel);
    montaGrade();
    const auto unidadeDaTela = [this] { return unidade(); };
    Grafico = new PainelGraficoFluxo(TFluxo, TabGrafico);
    Grafico->abreDetalhe = [this](const QString& lado, const QDate& data) { Abredet(lado, data); };
    (new QVBoxLayout(TabGrafico))->addWidget(Grafico);
    Descritivo = new PainelDescritivoFluxo(unidadeDaTela, m_multiplas, TabDescritivo);
    (new QVBoxLayout(TabDescritivo))->addWidget(Descritivo);
    Liberacao = new PainelLiberacaoFluxo(unidadeDaTela, TabLiberacao);
    (new QVBoxLayout(TabLiberacao))->addWidget(Liberacao);

    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(PageControl1, 1);
    raiz->addWidget(painel);

    // FormCreate and FormShow: the unit, the session's amount, the day table.
    const core::Session& s = core::session();
    // A session bound to one unit cannot change the box by hand, but setCurrentIndex still works
    // from code, so the session's unit can be selected below.
    DBLookupUnidade->setEnabled(s.allUnits);
    BtnLimpaUnidade->setEnabled(s.allUnits);
    if (!s.unit.isEmpty()) {
        const int i = DBLookupUnidade->findData(s.unit);
        // setCurrentIndex does not emit activated, so no load happens here; the first one is the
        // reabre further down.
        if (i >= 0) DBLookupUnidade->setCurrentIndex(i);
    }
    m_ultimoValor = Currency();
    TRel_Flux::instancia()->preparaMoedas(m_multiplas);
    reabre();
    PageControl1->setCurrentWidget(TabFluxo);
    // findChildren searches the whole tree, so this must follow the creation of the tabs; an edit
    // created later would not pass through eventFilter. Push buttons are left out and keep their
    // usual response to Enter.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) w->installEventFilter(this);
    ui_common::AplicaRegrasTela(this);
}

TForm_Disp_Fluxo::~TForm_Disp_Fluxo()
{
    // Clears the reference only if it is still this window's. If window A was followed by window
    // B, closing A leaves B registered.
    if (telaFluxoAberta() == this) telaFluxoAberta() = nullptr;
}

TForm_Disp_Fluxo* TForm_Disp_Fluxo::instancia() { return telaFluxoAberta(); }

void TForm_Disp_Fluxo::montaPainelDireito(QWidget* painel)
{
    DBLookupUnidade = new QComboBox(painel);
    DBLookupUnidade->setObjectName(QStringLiteral("DBLookupUnidade"));
    // Index 0 is a blank entry with an empty code and stands for no unit; the Limpar button relies
    // on it being first.
    DBLookupUnidade->addItem(QString(), QString());
    for (const auto& [codigo, texto] : LeUnidades(core::database())) DBLookupUnidade->addItem(texto, codigo);
    BtnLimpaUnidade = botaoFluxo(painel, "BtnLimpaUnidade", "Limpar");

    DBNavigator1 = new QWidget(painel);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* ln = new QHBoxLayout(DBNavigator1);
    ln->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, std::function<void()>> nav[] = {{"|<", [this] { TFluxo->first(); }},
                                                                 {"<", [this] { TFluxo->prior(); }},
                                                                 {">", [this] { TFluxo->next(); }},
                                                                 {">|", [this] { TFluxo->last(); }},
                                                                 {"↻", [this] { reabre(); }}};
    for (const auto& [texto, acao] : nav) {
        auto* b = new QToolButton(DBNavigator1);
        b->setText(QString::fromUtf8(texto));
        ui::conecta(b, &QToolButton::clicked, this, acao);
        ln->addWidget(b);
    }
    BtnRecalcular = botaoFluxo(painel, "BtnRecalcular", "&Recalcular");
    BtnOK = botaoFluxo(painel, "BtnOK", "&OK");
    BtnZerar = botaoFluxo(painel, "BtnZerar", "&Zerar o Fluxo");
    BtnTransferir = botaoFluxo(painel, "BtnTransferir", "&Transferir dados");
    BtnGravar = botaoFluxo(painel, "BtnGravar", "&Gravar", "Grava Alterações");
    BtnInserir = botaoFluxo(painel, "BtnInserir", "&Inserir", "Novo registro");
    BtnApagar = botaoFluxo(painel, "BtnApagar", "&Apagar", "Apaga Registro");
    BtnCancela = botaoFluxo(painel, "BtnCancela", "&Cancela", "Cancela Alterações");
    CheckAutoRecalculo = new QCheckBox(QStringLiteral("Auto Recalculo "), painel);
    CheckAutoRecalculo->setObjectName(QStringLiteral("CheckAutoRecalculo"));
    CheckAutoRecalculo->setChecked(true);
    CheckFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), painel);
    CheckFrenteVerso->setObjectName(QStringLiteral("CheckFrenteVerso"));
    CheckFrenteVerso->setToolTip(QStringLiteral("Se a impressora disponibilizar esta opção, permite que o relatório seja "
                                                "impresso utilizando a frente e o verso da folha"));
    const auto figura = [painel](const char* nome, const char* texto, const char* dica) {
        auto* b = new QToolButton(painel);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    SpeedButton1 = figura("SpeedButton1", "+", "Adiciona valor");
    SpeedButton2 = figura("SpeedButton2", "-", "Subtrai valor");
    SpeedButton3 = figura("SpeedButton3", "Imprimir", "Imprime o fluxo");

    auto* l = new QVBoxLayout(painel);
    l->addWidget(new QLabel(QStringLiteral("Unidade"), painel));
    auto* lu = new QHBoxLayout;
    lu->addWidget(DBLookupUnidade, 1);
    lu->addWidget(BtnLimpaUnidade);
    l->addLayout(lu);
    l->addWidget(DBNavigator1);
    for (QPushButton* b : {BtnRecalcular, BtnOK, BtnZerar, BtnTransferir, BtnGravar, BtnInserir, BtnApagar, BtnCancela})
        l->addWidget(b);
    l->addWidget(CheckAutoRecalculo);
    l->addWidget(CheckFrenteVerso);
    auto* lf = new QHBoxLayout;
    lf->addWidget(SpeedButton1);
    lf->addWidget(SpeedButton2);
    lf->addWidget(SpeedButton3);
    l->addLayout(lf);
    l->addStretch();

    ui::conecta(DBLookupUnidade, &QComboBox::activated, this, [this](int) { reabre(); });
    ui::conecta(BtnLimpaUnidade, &QPushButton::clicked, this, [this] { DBLookupUnidade->setCurrentIndex(0); });
    ui::conecta(BtnRecalcular, &QPushButton::clicked, this, [this] {
        // The automatic mode is off while the full recalculation runs. The guard must be a named
        // variable, since a temporary would restore the box before recalcula starts.
        SuspendeRecalculo s(CheckAutoRecalculo);
        recalcula();
    });
    ui::conecta(BtnOK, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(BtnZerar, &QPushButton::clicked, this, [this] { btnZerarClick(); });
    ui::conecta(BtnTransferir, &QPushButton::clicked, this, [this] { btnTransferirClick(); });
    ui::conecta(BtnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(BtnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(BtnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(BtnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] { ajusta(false); });
    ui::conecta(SpeedButton2, &QToolButton::clicked, this, [this] { ajusta(true); });
    ui::conecta(SpeedButton3, &QToolButton::clicked, this, [this] { imprime(); });
}

void TForm_Disp_Fluxo::montaGrade()
{
    DBGrid1 = new ui_common::Grid(TabFluxo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui_common::bindGrid(DBGrid1, TFluxo,
                        {{QStringLiteral("Data"), QStringLiteral("Data"), 80},
                         {QStringLiteral("Pagar"), QStringLiteral("Pagar"), 110},
                         {QStringLiteral("Receber"), QStringLiteral("Receber"), 110},
                         {QStringLiteral("SaldoDia"), QStringLiteral("Saldo no Dia"), 110},
                         {QStringLiteral("Saldo"), QStringLiteral("Saldo Acumulado"), 120},
                         {QStringLiteral("ins"), QStringLiteral("I"), 20},
                         {QStringLiteral("OBS1"), QStringLiteral("Observações"), 160},
                         {QStringLiteral("Moeda"), QStringLiteral("Moeda"), 50}});
    for (const char* campo : {"SaldoDia", "Saldo"})
        DBGrid1->updateColumn(DBGrid1->columnByField(QString::fromLatin1(campo)),
                              [](ui_common::GridColumn& col) { col.alignment = QStringLiteral("D"); });
    // With a single currency the column stays bound and is just hidden, so the other columns are
    // set up alike in both cases.
    const int moeda = DBGrid1->columnByField(QStringLiteral("Moeda"));
    DBGrid1->setColumnVisible(moeda, m_multiplas);
    DBGrid1->setColumnWidth(moeda, 50);
    // Receives the field of the clicked ellipsis. OBS1 opens the editor for the notes; the other
    // two open the records of the current day, Pagar as side P and what is left, Receber, as side
    // R. An empty table has no day to open, so those clicks do nothing.
    DBGrid1->view()->setItemDelegate(new PintorDiasFluxo(DBGrid1, [this](const QString& campo) {
        if (campo.compare(QLatin1String("OBS1"), Qt::CaseInsensitive) == 0)
            editaObservacao();
        else if (!TFluxo->isEmpty())
            Abredet(campo.compare(QLatin1String("Pagar"), Qt::CaseInsensitive) == 0 ? QStringLiteral("P") : QStringLiteral("R"),
                    DiaFluxoAtual(*TFluxo).Data);
    }));

    // The current day's edits.
    EdtData = new QLineEdit(TabFluxo);
    EdtData->setObjectName(QStringLiteral("EdtData"));
    EdtPagar = new QLineEdit(TabFluxo);
    EdtPagar->setObjectName(QStringLiteral("EdtPagar"));
    EdtReceber = new QLineEdit(TabFluxo);
    EdtReceber->setObjectName(QStringLiteral("EdtReceber"));
    auto* edicao = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> campos[] = {{"Data", EdtData}, {"Pagar", EdtPagar}, {"Receber", EdtReceber}};
    for (const auto& [rotulo, e] : campos) {
        edicao->addWidget(new QLabel(QString::fromLatin1(rotulo), TabFluxo));
        edicao->addWidget(e);
    }
    edicao->addStretch();
    auto* l = new QVBoxLayout(TabFluxo);
    l->addWidget(DBGrid1, 1);
    l->addLayout(edicao);

    // New rows start with zero in the amounts instead of null, so that arithmetic on them has a
    // value to work with, and they carry the unit chosen on the screen at that moment.
    TFluxo->onNewRecord = [this](db::RecordSet& rs) {
        rs.setValue(QStringLiteral("Pagar"), QVariant::fromValue(Currency()));
        rs.setValue(QStringLiteral("Receber"), QVariant::fromValue(Currency()));
        rs.setValue(QStringLiteral("Saldo"), QVariant::fromValue(Currency()));
        rs.setValue(QStringLiteral("ModPag"), QVariant::fromValue(Currency()));
        rs.setValue(QStringLiteral("ModRec"), QVariant::fromValue(Currency()));
        rs.setValue(QStringLiteral("Unidade"), unidade());
    };
    TFluxo->beforePost = [this](db::RecordSet&) { antesDeGravar(); };
    TFluxo->afterPost = [this](db::RecordSet&) { depoisDeGravar(); };
    // Two signals are needed: the state decides save and cancel, while a reset of the rows can
    // leave the table empty, which decides whether delete is offered.
    connect(TFluxo, &db::RecordSet::stateChanged, this, [this] { atualizaBotoes(); });
    connect(TFluxo, &db::RecordSet::rowsReset, this, [this] { atualizaBotoes(); });
}

// The blank entry gives an empty string, and so does a box with no current item.
QString TForm_Disp_Fluxo::unidade() const { return DBLookupUnidade->currentData().toString(); }

void TForm_Disp_Fluxo::reabre()
{
    // Remembers the current day by Id, because reopening reads the rows anew. 0 stands for no row
    // to return to, as on the first call or with an empty table.
    const qint64 id = TFluxo->isActive() && !TFluxo->isEmpty() ? TFluxo->value(QStringLiteral("Id")).toLongLong() : 0;
    AbreDiasFluxo(*TFluxo, core::database(), unidade());
    // The edits are bound once, after the first opening, when the record set has its fields; a
    // link found on EdtData stands for the three, which are bound together.
    if (!db::FieldLink::of(EdtData)) {
        db::bindEdit(EdtData, TFluxo, QStringLiteral("Data"));
        db::bindEdit(EdtPagar, TFluxo, QStringLiteral("Pagar"));
        db::bindEdit(EdtReceber, TFluxo, QStringLiteral("Receber"));
    }
    // From the row with Id 42 the refresh lands on 42 again if the new rows still have it; a
    // change of unit may drop it.
    if (id) TFluxo->locate(QStringLiteral("Id"), id);
    atualizaBotoes();
}

void TForm_Disp_Fluxo::atualizaBotoes()
{
    // A row being edited enables save and cancel and locks deletion and the navigator, so its
    // arrows cannot leave a half-entered day. In an open but empty table that is not being edited,
    // save, cancel and delete are off and the navigator is on.
    const bool editando = TFluxo->isEditing();
    const bool navegando = TFluxo->isActive() && !editando;
    BtnOK->setEnabled(true);
    BtnGravar->setEnabled(editando);
    BtnCancela->setEnabled(editando);
    BtnApagar->setEnabled(navegando && !TFluxo->isEmpty());
    DBNavigator1->setEnabled(!editando);
}

QString TForm_Disp_Fluxo::colunaSelecionada() const
{
    const QModelIndex i = DBGrid1->view()->currentIndex();
    if (!i.isValid() || i.column() < 0 || i.column() >= DBGrid1->columnCount()) return {};
    return DBGrid1->column(i.column()).field;
}

bool TForm_Disp_Fluxo::eventFilter(QObject* o, QEvent* e)
{
    // Enter moves to the next control.
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Any modifier held lets the key through, so Shift+Enter stays with the control.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
            // The key is swallowed after the move; otherwise the edit left behind would also react
            // to it, for instance with returnPressed.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace lavrix::finance_reports
