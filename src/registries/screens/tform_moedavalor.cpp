/*
 * The dialog maintains the dated values of one currency or index in Rirod_ValorMoeda, one row at a
 * time or from a spreadsheet. localiza() comes first: it takes the chosen symbol into m_simbolo
 * and m_codigo and opens Tvalor for it, and the other operations work on those members. Saving,
 * deleting and importing each end with CalculaValoresAcumulados() in the same transaction as the
 * change, then reload the list and write an audit entry. estado() follows the signals of Tvalor
 * and enables the controls to match.
 */
#include "registries/screens/tform_moedavalor.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/recalculovalorobjetos.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "registries/rules/importavaloresmoeda.h"
#include "registries/rules/valoresmoeda.h"
#include "registries/screens/coderegistryscreen.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/shellopen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

const QString kTabelaMoedavalor = QStringLiteral("Rirod_ValorMoeda");

// The database is tested first, so without a valid connection the parameter is not read and counts
// as off.
bool parametro(const char* nome)
{
    return core::database().isValid() && core::datamGer().LeParametroLogico(QLatin1String(nome));
}

// A typed date: eight digits at least, and a real day.
std::optional<QDate> dataDigitada(const QString& texto)
{
    int digitos = 0;
    for (const QChar c : texto)
        if (c.isDigit()) ++digitos;
    // A half-filled mask ends here: "01/02/20" has six digits and is refused before any parsing.
    if (digitos < 8) return std::nullopt;
    // fromString() checks the calendar as well: 31/02/2024 has its eight digits but gives an
    // invalid date, and so no result.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace

// The signals are connected after the widgets exist, since estado() reaches into most of them.
// Tvalor is not opened here: the list stays empty until a currency is chosen and located.
TForm_MoedaValor::TForm_MoedaValor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_MoedaValor"));
    setWindowTitle(QStringLiteral("Valores de Moedas"));
    resize(640, 600);

    Tvalor = new db::RecordSet(this);
    Tvalor->setObjectName(QStringLiteral("Tvalor"));
    Tvalor->setDatabase(core::database());
    // ValorIndice keeps six decimals: read as a floating-point value, never
    // as an amount of four.
    Tvalor->setSql(QStringLiteral("SELECT Id, Data, Codigo, CodigoM, CAST(ValorIndice AS DOUBLE PRECISION) AS ValorIndice, "
                                  "ValorPrinc, Juros, Valor, Sistema FROM Rirod_ValorMoeda "
                                  "WHERE CodigoM = :s AND Sistema = 0 ORDER BY Data"));
    Tvalor->setUpdateTable(kTabelaMoedavalor, {QStringLiteral("Id")});
    Tvalor->addField(QStringLiteral("Id"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    Tvalor->addField(QStringLiteral("Data"), db::ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data"));
    Tvalor->fieldByName(QStringLiteral("Data")).onGetText = [](const db::Field&, const QVariant& v) {
        return v.isNull() ? QString() : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    };
    Tvalor->fieldByName(QStringLiteral("Data")).onSetText = [](db::Field& f, const QString& texto) {
        QString t = texto;
        // The slashes of the mask remain in an untouched edit, so they are removed before the test
        // for empty. Clearing the date is accepted here; grava() is where a missing date is
        // refused.
        if (t.remove(QLatin1Char('/')).trimmed().isEmpty()) return f.clear();
        const std::optional<QDate> d = dataDigitada(texto);
        // After the warning the field is left as it was, so a mistyped date does not overwrite the
        // earlier one.
        if (!d) {
            ui::warning(QStringLiteral("Data inválida !"));
            return;
        }
        // The date is stored at midnight. Values of the same day thus compare equal, which the
        // lookup by Data after a save needs.
        f.setValue(QDateTime(*d, QTime(0, 0)));
    };
    Tvalor->addField(QStringLiteral("ValorIndice"), db::ColumnType::Real)
        .setDisplayLabel(QStringLiteral("Valor ou %"))
        .setDecimals(6);
    Tvalor->addField(QStringLiteral("Valor"), db::ColumnType::Numeric)
        .setDisplayLabel(QStringLiteral("Fator"))
        .setDecimals(4);
    // None of these fields is shown, but they belong to the row: Codigo and Sistema as integers,
    // ValorPrinc and Juros as numeric amounts.
    for (const char* f : {"Codigo", "ValorPrinc", "Juros", "Sistema"})
        Tvalor->addField(QLatin1String(f), QLatin1String(f) == QLatin1String("Codigo") || QLatin1String(f) == QLatin1String("Sistema")
                                              ? db::ColumnType::Integer
                                              : db::ColumnType::Numeric)
            .setVisible(false);
    Tvalor->addField(QStringLiteral("CodigoM"), db::ColumnType::Text, 5).setVisible(false);
    // The query filters on CodigoM and on Sistema = 0, so a new row needs both values to appear
    // again when the list is reopened. Symbol and code come from the last localiza().
    Tvalor->onNewRecord = [this](db::RecordSet& r) {
        r.setValue(QStringLiteral("CodigoM"), m_simbolo);
        r.setValue(QStringLiteral("Codigo"), m_codigo);
        r.setValue(QStringLiteral("Sistema"), 0);
    };
    // The currency's values are computed again inside the save's own
    // transaction.
    Tvalor->afterWrite = [this](db::RecordSet&) {
        db::Database db = core::database();
        // One changed value can alter the accumulated factors of other dates, so the whole
        // currency is computed again. apaga() and importa() make the same call in transactions of
        // their own.
        CalculaValoresAcumulados(db, m_codigo);
    };

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* rotuloMoeda = new QLabel(QStringLiteral("Moeda"), this);
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(160);
    rotuloMoeda->setBuddy(DBLookupComboBox1);
    BtLocaliza = criaBotao(this, QStringLiteral("BtLocaliza"), QStringLiteral("&Localizar"));
    topo->addWidget(rotuloMoeda);
    topo->addWidget(DBLookupComboBox1);
    topo->addWidget(BtLocaliza);
    topo->addStretch(1);
    raiz->addLayout(topo);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    db::bindView(DBGrid1, Tvalor, {QStringLiteral("Data"), QStringLiteral("ValorIndice"), QStringLiteral("Valor")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    raiz->addWidget(DBGrid1, 1);

    auto* registro = new QHBoxLayout;
    edtData = new QLineEdit(this);
    edtData->setObjectName(QStringLiteral("edtData"));
    db::bindMaskedEdit(edtData, Tvalor, QStringLiteral("Data"), QStringLiteral("99/99/9999"));
    edtValor = new QLineEdit(this);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    db::bindEdit(edtValor, Tvalor, QStringLiteral("ValorIndice"));
    auto* rData = new QLabel(QStringLiteral("Data"), this);
    rData->setBuddy(edtData);
    auto* rValor = new QLabel(QStringLiteral("Valor ou %"), this);
    rValor->setBuddy(edtValor);
    btnPrimeiro = criaBotao(this, QStringLiteral("btnPrimeiro"), QStringLiteral("|<"));
    btnAnterior = criaBotao(this, QStringLiteral("btnAnterior"), QStringLiteral("<"));
    btnProximo = criaBotao(this, QStringLiteral("btnProximo"), QStringLiteral(">"));
    btnUltimo = criaBotao(this, QStringLiteral("btnUltimo"), QStringLiteral(">|"));
    for (QWidget* w : {static_cast<QWidget*>(rData), static_cast<QWidget*>(edtData), static_cast<QWidget*>(rValor),
                       static_cast<QWidget*>(edtValor)})
        registro->addWidget(w);
    registro->addStretch(1);
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) {
        b->setMaximumWidth(36);
        registro->addWidget(b);
    }
    raiz->addLayout(registro);

    auto* botoes = new QHBoxLayout;
    BTinsere = criaBotao(this, QStringLiteral("BTinsere"), QStringLiteral("&Inserir"));
    BTgrava = criaBotao(this, QStringLiteral("BTgrava"), QStringLiteral("&Gravar"));
    BTcancel = criaBotao(this, QStringLiteral("BTcancel"), QStringLiteral("&Cancela"));
    Btapaga = criaBotao(this, QStringLiteral("Btapaga"), QStringLiteral("&Apagar"));
    BtAtualizaObjetos = criaBotao(this, QStringLiteral("BtAtualizaObjetos"), QStringLiteral("Atualiza Vr. Objetos"));
    BtOk = criaBotao(this, QStringLiteral("BtOk"), QStringLiteral("&OK"));
    for (QPushButton* b : {BTinsere, BTgrava, BTcancel, Btapaga, BtAtualizaObjetos}) botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(BtOk);
    raiz->addLayout(botoes);
    auto* progresso = new QHBoxLayout;
    lblObjetos = new QLabel(this);
    lblObjetos->setObjectName(QStringLiteral("lblObjetos"));
    lblProcessando = new QLabel(this);
    lblProcessando->setObjectName(QStringLiteral("lblProcessando"));
    progresso->addWidget(lblObjetos);
    progresso->addWidget(lblProcessando);
    progresso->addStretch(1);
    raiz->addLayout(progresso);

    gbImportar = new QGroupBox(QStringLiteral(" Importar valores "), this);
    gbImportar->setObjectName(QStringLiteral("gbImportar"));
    auto* imp = new QGridLayout(gbImportar);
    auto* rPlanilha = new QLabel(QStringLiteral("Selecione a Planilha"), gbImportar);
    edtPlanilha = new QLineEdit(gbImportar);
    edtPlanilha->setObjectName(QStringLiteral("edtPlanilha"));
    edtPlanilha->setReadOnly(true);
    rPlanilha->setBuddy(edtPlanilha);
    BtSelecionaPlanilha = criaBotao(gbImportar, QStringLiteral("BtSelecionaPlanilha"), QStringLiteral("..."));
    BtSelecionaPlanilha->setToolTip(QStringLiteral("Selecione a Planilha"));
    BtImportar = criaBotao(gbImportar, QStringLiteral("BtImportar"), QStringLiteral("Importar e Atualizar Valores"));
    BtExportar = criaBotao(gbImportar, QStringLiteral("BtExportar"), QStringLiteral("Exportar Planilha Modelo"));
    ProgressBar1 = new QProgressBar(gbImportar);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    lblInfoImportacao = new QLabel(QStringLiteral("Após importação da planilha com os índices, os valores dos processos "
                                                  "corrigidos por esse índice serão automaticamente atualizados pela "
                                                  "cotação mais recente."),
                                   gbImportar);
    lblInfoImportacao->setWordWrap(true);
    imp->addWidget(rPlanilha, 0, 0);
    imp->addWidget(edtPlanilha, 0, 1);
    imp->addWidget(BtSelecionaPlanilha, 0, 2);
    imp->addWidget(BtImportar, 1, 0);
    imp->addWidget(BtExportar, 1, 1, Qt::AlignLeft);
    imp->addWidget(ProgressBar1, 2, 0, 1, 3);
    imp->addWidget(lblInfoImportacao, 3, 0, 1, 3);
    imp->setColumnStretch(1, 1);
    raiz->addWidget(gbImportar);

    ui::conecta(DBLookupComboBox1, &QComboBox::activated, this, [this](int) {
        // Another symbol: the list stays closed until "&Localizar".
        if (Tvalor->isEditing()) Tvalor->cancel();
        // m_simbolo and m_codigo still belong to the previous currency at this point. Closing the
        // list disables insert, delete and the update of objects until localiza() has set both
        // anew.
        Tvalor->close();
        estado();
    });
    ui::conecta(BtLocaliza, &QPushButton::clicked, this, [this] { localiza(); });
    ui::conecta(btnPrimeiro, &QPushButton::clicked, this, [this] { Tvalor->first(); });
    ui::conecta(btnAnterior, &QPushButton::clicked, this, [this] { Tvalor->prior(); });
    ui::conecta(btnProximo, &QPushButton::clicked, this, [this] { Tvalor->next(); });
    ui::conecta(btnUltimo, &QPushButton::clicked, this, [this] { Tvalor->last(); });
    ui::conecta(BTinsere, &QPushButton::clicked, this, [this] {
        if (!Tvalor->isActive()) return;
        Tvalor->append();
        edtData->setFocus();
    });
    ui::conecta(BTgrava, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(BTcancel, &QPushButton::clicked, this, [this] {
        if (Tvalor->isEditing()) Tvalor->cancel();
    });
    ui::conecta(Btapaga, &QPushButton::clicked, this, [this] { apaga(); });
    // grava() also returns true when nothing is pending or when a value of 0 was dropped, and the
    // dialog closes in those cases too.
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] {
        if (grava()) accept();
    });
    ui::conecta(BtAtualizaObjetos, &QPushButton::clicked, this, [this] { atualizaObjetos(); });
    ui::conecta(BtSelecionaPlanilha, &QPushButton::clicked, this, [this] { selecionaPlanilha(); });
    ui::conecta(BtImportar, &QPushButton::clicked, this, [this] { importa(); });
    ui::conecta(BtExportar, &QPushButton::clicked, this, [this] { exporta(); });
    connect(Tvalor, &db::RecordSet::stateChanged, this, [this] { estado(); });
    // The buttons depend on whether there are rows, which can change while the state stays at
    // Browse, so a reset of the rows is followed as well.
    connect(Tvalor, &db::RecordSet::rowsReset, this, [this] { estado(); });
    EnterMoveFoco(this, {edtData, edtValor});

    // Both parameters are read once, when the dialog is built; a parameter changed later shows up
    // in the next dialog created.
    BtAtualizaObjetos->setVisible(parametro("UsaValoresObjetoDet"));
    gbImportar->setVisible(parametro("CorrecaoAutomatica"));
    // Importing needs a spreadsheet that has been read; selecionaPlanilha() enables the button
    // after a successful load.
    BtImportar->setEnabled(false);
    lblObjetos->hide();
    lblProcessando->hide();
    releMoedas();
    estado();
    ui_common::AplicaRegrasTela(this);
}

TForm_MoedaValor::~TForm_MoedaValor()
{
    if (Tvalor->isEditing()) Tvalor->cancel();
}

void TForm_MoedaValor::inicia() { exec(); }

// Fills the combo box again from the shared currency list and keeps the user's selection by its
// text. Without a database or a list the box stays empty.
void TForm_MoedaValor::releMoedas()
{
    // The text has to be read before clear(), which drops it together with the items.
    const QString atual = DBLookupComboBox1->currentText();
    DBLookupComboBox1->clear();
    if (!core::database().isValid()) return;
    db::RecordSet* moedas = core::datamGer().lookup(QStringLiteral("Tmoeda"));
    if (!moedas) return;
    moedas->close();
    moedas->setDatabase(core::database());
    moedas->open();
    for (int r = 0; r < moedas->recordCount(); ++r)
        DBLookupComboBox1->addItem(moedas->valueAt(r, QStringLiteral("Simbolo")).toString().trimmed(),
                                   moedas->valueAt(r, QStringLiteral("Codigo")));
    // Adding the first item to an empty QComboBox selects it by itself, so the selection is always
    // set explicitly. On the first call the text is empty and no currency is selected; a symbol
    // that has disappeared also gives -1. No activated signal results, so an open list stays open.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(atual));
}

void TForm_MoedaValor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui_common::ConfiguraComponentes(this);
    // The progress labels belong to atualizaObjetos() and are hidden again after
    // ConfiguraComponentes() has gone over the components.
    lblObjetos->hide();
    lblProcessando->hide();
    estado();
}

void TForm_MoedaValor::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The currency list is read again each time the window is activated.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !Tvalor->isEditing()) releMoedas();
}

// Works from the state of Tvalor alone. A closed list leaves just the choice of currency and
// Localizar among the controls set here, besides an empty grid; a pending edit locks these and the
// navigation, so the currency cannot change under an unsaved row.
void TForm_MoedaValor::estado()
{
    const bool aberto = Tvalor->isActive();
    const bool navega = Tvalor->state() == db::DataSetState::Browse;
    const bool editando = Tvalor->isEditing();
    const bool temLinhas = aberto && !Tvalor->isEmpty();
    BTinsere->setEnabled(navega);
    BTgrava->setEnabled(editando);
    BTcancel->setEnabled(editando);
    Btapaga->setEnabled(navega && temLinhas);
    BtAtualizaObjetos->setEnabled(navega && temLinhas);
    DBGrid1->setEnabled(!editando);
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo}) b->setEnabled(navega && temLinhas);
    BtLocaliza->setEnabled(!editando);
    DBLookupComboBox1->setEnabled(!editando);
}

// Opens the values of the currency chosen in the combo box and returns whether it did. A pending
// edit is dropped and the list closed first, so a refusal never leaves the rows of another
// currency on screen.
bool TForm_MoedaValor::localiza()
{
    if (Tvalor->isEditing()) Tvalor->cancel();
    Tvalor->close();
    const QString simbolo = DBLookupComboBox1->currentText().trimmed();
    // R$ is the basic currency, against which no values are kept, and it is refused in either
    // letter case. Clearing symbol and code keeps a later step from working on the previous
    // currency.
    if (simbolo.compare(QLatin1String("R$"), Qt::CaseInsensitive) == 0) {
        ui::error(QStringLiteral("Não é possivel atribuir valores para a moeda básica."));
        m_simbolo.clear();
        m_codigo = 0;
        estado();
        return false;
    }
    if (simbolo.isEmpty() || DBLookupComboBox1->currentIndex() < 0) {
        m_simbolo.clear();
        m_codigo = 0;
        estado();
        return false;
    }
    m_simbolo = simbolo;
    m_codigo = DBLookupComboBox1->currentData().toInt();
    Tvalor->setDatabase(core::database());
    // The parameter is set while the record set is closed, so that open() runs the query with the
    // new symbol.
    Tvalor->setParam(QStringLiteral("s"), m_simbolo);
    Tvalor->open();
    setWindowTitle(QStringLiteral("Valores de  ") + m_simbolo);
    estado();
    return true;
}

// Checks the row, stores it, reloads the list, writes the audit entry and then offers the update
// of the objects. It returns false when the row was not stored, and the focus then goes to the
// edit at fault if the date or the value is missing.
bool TForm_MoedaValor::grava()
{
    if (!Tvalor->isEditing()) return true;
    const QVariant data = Tvalor->value(QStringLiteral("Data"));
    // The year limit catches dates that are valid to Qt but incompletely typed: 01/01/0024 is a
    // real day, yet its year 24 is below 1000 and it is refused.
    if (data.isNull() || !data.toDateTime().isValid() || data.toDateTime().date().year() < 1000) {
        ui::error(QStringLiteral("Data inválida !"));
        edtData->setFocus();
        return false;
    }
    const QVariant valor = Tvalor->value(QStringLiteral("ValorIndice"));
    if (valor.isNull()) {
        ui::error(QStringLiteral("Valor inválido !"));
        edtValor->setFocus();
        return false;
    }
    // A value of 0 is not kept.
    if (MilionesimosDe(valor) == 0) {
        // For a new row this means that nothing is inserted. For an existing row the edit is
        // undone, so the stored value stays as it was; removing it takes Apagar.
        Tvalor->cancel();
        return true;
    }
    // Valor first receives the typed figure as an amount. The accumulated calculation that follows
    // the write, in afterWrite, works on the stored rows.
    Tvalor->setValue(QStringLiteral("Valor"), QVariant::fromValue(Currency::fromDouble(valor.toDouble())));
    if (!ui_common::VerificaCamposObrigatorios(this, Tvalor, QStringLiteral("o valor da moeda"))) return false;

    // State and old values are read before the save, because the audit entry needs them and the
    // post ends the edit they belong to.
    const bool inclusao = Tvalor->state() == db::DataSetState::Insert;
    const QVariant dataAntiga = Tvalor->fieldByName(QStringLiteral("Data")).oldValue();
    const QVariant valorAntigo = Tvalor->fieldByName(QStringLiteral("ValorIndice")).oldValue();
    const QDateTime dataGravada = data.toDateTime();
    const double valorGravado = valor.toDouble();
    // The handler decides the message for a failed save. LinhaBaseNaData() is called for a unique
    // violation and not for other errors, since with its last argument true it is also what makes
    // the base row give way.
    const bool gravou = core::SalvaDataSet(*Tvalor, kTabelaMoedavalor, true, [this, dataGravada](const std::exception& e) {
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        db::Database db = core::database();
        // The base row of an index sits on the day before its earliest value:
        // a value on that day makes way for it, and the next save stores it.
        if (erro && erro->kind() == db::ErrorKind::UniqueViolation && LinhaBaseNaData(db, m_codigo, dataGravada, true)) {
            ui::error(QStringLiteral("ATENÇÃO!!!! Ocorreu um erro ao gravar esse índice. Clique no botão \"Gravar\" novamente."));
            return;
        }
        ui::error(erro ? erro->text() : ui::exceptionText(e));
    });
    if (!gravou) return false;
    // The recalculation writes to the table behind the record set, so the rows in memory are out
    // of date. Reopening reads the new factors and puts the row in its place by date, and locate()
    // returns the cursor to it.
    Tvalor->close();
    Tvalor->open();
    Tvalor->locate(QStringLiteral("Data"), dataGravada);
    const QString formato = core::LeFormatoData();
    // An insert passes empty old values. A change passes the old date and the old figure with six
    // decimals, so 1.5 is written as 1.500000, followed by the new date, the symbol and the new
    // value.
    core::GravaSegPar5(QStringLiteral("TMoeda"), inclusao ? QStringLiteral("Inclusao") : QStringLiteral("Alteracao"),
                       inclusao || dataAntiga.isNull() ? QString() : dataAntiga.toDateTime().toString(formato),
                       inclusao || valorAntigo.isNull() ? QString() : QString::number(valorAntigo.toDouble(), 'f', 6),
                       dataGravada.toString(formato), m_simbolo, Currency::fromDouble(valorGravado));
    // The row is stored by now, so declining the update of the objects does not alter the result
    // of the save.
    if (parametro("UsaValoresObjetoDet") &&
        ui::confirm(QStringLiteral("Foi feita alteração/inclusão no cadastro de Cotação de Moedas.\rDeseja fazer o "
                                   "recálculo de valores dos objetos?")))
        atualizaObjetos();
    return true;
}

// Deletes the current value after a confirmation. An empty list gives a warning, while a pending
// edit is simply left alone.
void TForm_MoedaValor::apaga()
{
    if (!Tvalor->isActive() || Tvalor->isEmpty()) {
        ui::warning(QStringLiteral("Não existem registros!"));
        return;
    }
    if (Tvalor->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    // Date and value are copied for the audit entry before the row disappears.
    const QDateTime data = Tvalor->value(QStringLiteral("Data")).toDateTime();
    const double valor = Tvalor->value(QStringLiteral("ValorIndice")).toDouble();
    db::Database db = core::database();
    {
        // The later values are computed again with the delete, so no factor
        // keeps a variation that is gone.
        db::Transaction t(db);
        // A failed delete returns before the recalculation and before the commit, and no audit
        // entry is written.
        if (!core::ApagaDataSet(*Tvalor, false)) return;
        CalculaValoresAcumulados(db, m_codigo);
        t.commit();
    }
    // The transaction has ended with the block above, so the refresh reads the committed factors.
    Tvalor->refresh();
    core::GravaSegPar5(QStringLiteral("TMoeda"), QStringLiteral("Exclusao"), {}, {}, data.toString(core::LeFormatoData()),
                       m_simbolo, Currency::fromDouble(valor));
}

// Reads the first sheet into m_planilha for importa(). A cancelled file dialog changes nothing and
// keeps a spreadsheet loaded earlier.
void TForm_MoedaValor::selecionaPlanilha()
{
    const QString caminho = ui::prompts().openFile(QStringLiteral("Selecione a Planilha"), {},
                                                   QStringLiteral("Planilha Excel (*.xls *.xlsx)"));
    if (caminho.isEmpty()) return;
    edtPlanilha->setText(caminho);
    // The earlier sheet is dropped and the import disabled before reading, so a file that cannot
    // be opened does not leave the old data ready under the new file name.
    m_planilha.reset();
    BtImportar->setEnabled(false);
    ui::MostraMensagem(QStringLiteral("Aguarde, carregando dados da planilha..."));
    try {
        m_planilha = spreadsheet::readFirstSheet(caminho);
    } catch (const std::exception&) {
        // The waiting message is taken down on this path as well, before the error appears.
        ui::EscondeMensagem();
        ui::error(QStringLiteral("Erro ao tentar abrir a planilha."));
        return;
    }
    ui::EscondeMensagem();
    BtImportar->setEnabled(true);
}

// Writes all rows of the loaded sheet in one transaction and computes the accumulated values once
// at the end. An exception on the way leaves the method before the commit.
void TForm_MoedaValor::importa()
{
    if (!m_planilha) return;
    if (DBLookupComboBox1->currentText().trimmed().isEmpty()) {
        ui::information(QStringLiteral("Não foi selecionado um tipo de moeda."));
        DBLookupComboBox1->setFocus();
        return;
    }
    // localiza() sets the symbol and code that the import writes to and turns away the basic
    // currency. It also means that a list opened for another currency is replaced.
    if (!localiza()) return;
    // Answering no here does not cancel the import; the answer is handed to ImportacaoValores as
    // the choice whether to replace existing dates. The next question is the one that can stop it.
    const bool substitui = ui::confirm(QStringLiteral("Atenção! \rCaso alguma data na planilha já exista no Lavrix para este "
                                                      "índice, deseja substituir pelo valor da planilha?"));
    if (!ui::confirm(QStringLiteral("Confirma importação dos valores para ") + m_simbolo + QStringLiteral("?"))) return;
    const spreadsheet::Sheet& planilha = *m_planilha;
    // The ten extra steps keep the bar short of its end while the values are computed and
    // reloaded: with 50 rows the maximum is 60 and the loop stops at 50.
    ProgressBar1->setRange(0, planilha.rows() + 10);
    ProgressBar1->setValue(0);
    db::Database db = core::database();
    ImportacaoValores imp(db, m_codigo, m_simbolo, substitui);
    db::Transaction t(db);
    for (int r = 0; r < planilha.rows(); ++r) {
        // A row that fails returns its message, which is shown, and the loop goes on with the next
        // one. The good rows are still imported.
        if (const std::optional<QString> falha = imp.importaLinha(planilha, r)) ui::error(*falha);
        ProgressBar1->setValue(r + 1);
    }
    CalculaValoresAcumulados(db, m_codigo);
    t.commit();
    // Reopens the list after the commit so that the imported values and their new factors are
    // shown.
    localiza();
    ProgressBar1->setValue(ProgressBar1->maximum());
    ui::information(QStringLiteral("Importação finalizada!"));
    core::GravaSeg(QStringLiteral("TMoeda"), QStringLiteral("Importacao"), {}, {}, m_simbolo);
    // The same sheet is not offered twice: another import needs a file to be selected again.
    BtImportar->setEnabled(false);
    ProgressBar1->setValue(0);
}

// Exports the rows loaded in the list, so the currency must have been located first. The file name
// suggested is its symbol, for example the symbol IGPM gives IGPM.xlsx.
void TForm_MoedaValor::exporta()
{
    if (!Tvalor->isActive() || Tvalor->isEmpty()) {
        ui::information(QStringLiteral("Não há valores de índices carregados na tela para serem exportados.\rSelecione um "
                                       "Tipo de Moeda e clique no botão Localizar."));
        return;
    }
    const QString caminho = ui::prompts().saveFile(QStringLiteral("Exportar Planilha Modelo"), m_simbolo + QStringLiteral(".xlsx"),
                                                   QStringLiteral("Planilha Excel (*.xlsx)"));
    if (caminho.isEmpty()) return;
    try {
        // Opening the file comes after the try block, so it is reached just when the export has
        // ended without an exception.
        ExportaValores(*Tvalor, caminho);
    } catch (const std::exception& e) {
        ui::error(QStringLiteral("Não foi possível gravar a planilha.\r") + ui::exceptionText(e));
        return;
    }
    ui_common::abreArquivo(caminho);
}

// Recalculates each object corrected by m_simbolo, one after the other. It is reached from its
// button and from grava(), both with a currency located.
void TForm_MoedaValor::atualizaObjetos()
{
    // The service is requested before the question, so the user is not asked to confirm work for
    // which no service was obtained.
    core::RecalculoValorObjetos& servico = core::requireService<core::RecalculoValorObjetos>();
    if (!ui::confirm(QStringLiteral("Considerando o número de objetos cadastrados, este procedimento pode ser bastante lento,\r"
                                    "demorando até mesmo horas para ser finalizado.\rNesse caso aconselhamos que seja feito "
                                    "fora do horário comercial.\r\rTem certeza que deseja executá-lo neste momento?")))
        return;
    db::Database db = core::database();
    QList<int> objetos;
    {
        // The ids are gathered into a list first, and the block ends the query before the loop
        // starts, so no cursor stays open while the service changes objects.
        db::Query q = db.select(QStringLiteral("SELECT Id_ObjetoMov FROM Rirod_ObjetosMov WHERE moeda_correcao = :s "
                                               "ORDER BY Id_ObjetoMov"),
                                {{QStringLiteral("s"), m_simbolo}});
        while (q.next()) objetos << q.toInt(QStringLiteral("Id_ObjetoMov"));
    }
    if (objetos.isEmpty()) {
        ui::information(QStringLiteral("Não foram encontrados registros a serem processados!"));
        return;
    }
    lblObjetos->setText(QStringLiteral("Objetos a serem processados: ") + QString::number(objetos.size()));
    lblObjetos->show();
    lblProcessando->show();
    for (int i = 0; i < objetos.size(); ++i) {
        lblProcessando->setText(QStringLiteral("Processando objeto: ") + QString::number(i + 1));
        // The loop does not return to the event loop, and setText() alone would just schedule a
        // paint. repaint() draws at once, so with three objects the label shows 1, 2 and 3 in
        // turn.
        lblProcessando->repaint();
        servico.AjustaValorObjetoComFuncoes(objetos[i], QString());
    }
    ui::warning(QStringLiteral("Finalizada a atualização de valores dos objetos!"));
    lblObjetos->hide();
    lblProcessando->hide();
    core::GravaSeg(QStringLiteral("TMoeda"), QStringLiteral("Recálculo Vr. Objeto"), m_simbolo, {}, {});
}

void TForm_MoedaValor::closeEvent(QCloseEvent* e)
{
    // A pending edit is discarded without a question, and the list is closed before the window
    // goes.
    if (Tvalor->isEditing()) Tvalor->cancel();
    Tvalor->close();
    QDialog::closeEvent(e);
}

} // namespace lavrix::registries
