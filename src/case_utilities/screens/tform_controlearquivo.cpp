/*
 * Searches, edits and prints the operations recorded on folders, in a dialog with a search page
 * and a record page. A search reads the filter widgets into a FiltroArquivo and stores the result
 * in m_linhas, whose indexes match the grid rows. The selected row is copied to m_registro and to
 * the record fields, and saving builds a record back from both. m_estado says whether the user is
 * browsing, inserting or editing, and the buttons, the grid and the row-change handler depend on
 * it. After a save or a delete the search runs again, so the grid shows what the database returns.
 */
#include "case_utilities/screens/tform_controlearquivo.h"

#include "case_utilities/reports/relatoriosarquivo.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::case_utilities {

namespace {

// Returns the same pointer, so a widget can be created, named and stored in one expression. The
// names matter at run time: the constructor finds btnLimpaUnidade by name, and salva() looks up
// the field to focus the same way.
template <class T>
T* nomeCtrlArq(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QPushButton* botaoCtrlArq(QWidget* pai, const char* nome, const QString& texto, int largura = 0)
{
    auto* b = nomeCtrlArq(new QPushButton(texto, pai), nome);
    // Push buttons in a QDialog are auto-default, so without this Enter in a text field could
    // press one of them.
    b->setAutoDefault(false);
    if (largura > 0) b->setFixedWidth(largura);
    return b;
}

bool acessoCtrlArq(const char* codigo)
{
    return core::acessoPermitido(QString::fromLatin1(codigo));
}

// A combo of codes with their names, an empty item first.
void encheComboCtrlArq(QComboBox* c, const QList<QPair<QString, QString>>& itens)
{
    c->clear();
    // Item 0 stands for "no code": the "X" buttons and escolheCodigoCtrlArq select it to clear a
    // combo, so it must stay first.
    c->addItem(QString(), QString());
    for (const auto& [codigo, nome] : itens) c->addItem(nome, codigo);
}

// findData returns -1 for a code that is not in the list, and the combo then falls back to the
// empty item 0.
void escolheCodigoCtrlArq(QComboBox* c, const QString& codigo)
{
    const int i = c->findData(codigo);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// Gives the code stored with the item, not the name shown; the empty item and a combo with no
// selection both give an empty string.
QString codigoCtrlArq(const QComboBox* c)
{
    return c->currentData().toString();
}

// A typed date (dd/mm/yyyy); an empty text is no date, anything else that
// does not convert is a conversion error.
QDate dataDigitadaCtrlArq(const QString& texto)
{
    // Blanks alone count as empty and give a null date. A text such as "31/02/2024" has the right
    // shape but is no calendar day, so it throws.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw std::runtime_error(("'" + t + "' não é uma data válida").toStdString());
    return d;
}

// Labels of the sort combo. filtro() casts the combo index straight to OrdemArquivo, so this order
// must follow the enum: the combo puts an empty item at 0, which makes "Número da Pasta" 1 and
// "Data" 2.
const char* const kOrdensCtrlArq[] = {"Número da Pasta", "Data", "Operação", "Advogado Destinatário",
                                      "Advogado Retirante"};

} // namespace

// The order of the steps matters. Both pages are built first because the combos filled, the
// signals connected and the widgets enabled later are created there. m_perfil is read before
// ajustaEstado uses it, and the screen rules and the installation's adjustments come last, when
// the widgets they may act on exist.
TForm_ControleArquivo::TForm_ControleArquivo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ControleArquivo"));
    setWindowTitle(QStringLiteral("Controle de Arquivos"));
    db::Database& db = core::database();
    m_nomes = NomesAdvogadosArquivo(db);
    m_perfil = PerfilArquivoInstalacao(core::datamGer().instalacao());

    auto* raiz = new QVBoxLayout(this);
    PageControl1 = nomeCtrlArq(new QTabWidget(this), "PageControl1");
    PageControl1->addTab(montaPesquisa(), QStringLiteral("Pesquisa"));
    PageControl1->addTab(montaPrincipal(), QStringLiteral("Principal"));
    raiz->addWidget(PageControl1, 1);

    auto* botoes = new QHBoxLayout;
    btnInserir = botaoCtrlArq(this, "btnInserir", QStringLiteral("&Inserir"));
    btnGravar = botaoCtrlArq(this, "btnGravar", QStringLiteral("&Gravar"));
    btnCancela = botaoCtrlArq(this, "btnCancela", QStringLiteral("&Cancela"));
    btnApagar = botaoCtrlArq(this, "btnApagar", QStringLiteral("&Apagar"));
    btnOK = botaoCtrlArq(this, "btnOK", QStringLiteral("&OK"));
    for (QPushButton* b : {btnInserir, btnGravar, btnCancela, btnApagar}) botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    raiz->addLayout(botoes);
    resize(900, 560);

    // The four lawyer combos get the same list in the same order, so an index means the same
    // lawyer in each. DBLookupComboBox1Exit relies on this when it copies an index.
    const QList<QPair<QString, QString>> advogados = AdvogadosAtivosArquivo(db);
    for (QComboBox* c : {DblAdvDestino, DblAdvRetirante, DBLookupComboBox1, DBLookupComboBox2})
        encheComboCtrlArq(c, advogados);
    encheComboCtrlArq(DblUnidade, UnidadesArquivo(db));
    escolheCodigoCtrlArq(DblUnidade, core::session().unit);
    // A session without allUnits gets the unit filter, its clear button and the record's unit
    // controls disabled, so the user cannot move the filter off the unit preselected above. The
    // casts give the list elements of different classes one common type.
    const bool todas = core::session().allUnits;
    for (QWidget* w : {static_cast<QWidget*>(DblUnidade), findChild<QWidget*>(QStringLiteral("btnLimpaUnidade")),
                       static_cast<QWidget*>(dbeUnidade), static_cast<QWidget*>(btnUnidade)})
        w->setEnabled(todas);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { InserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { GravarClick(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { CancelaClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { ApagarClick(); });
    // The signal also fires while the grid is being emptied or refilled, hence the check on
    // linhaAtual(). During an insert or edit the handler does nothing, so the fields being typed
    // in are not overwritten.
    ui::conecta(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (m_estado == Estado::Navegando && linhaAtual() >= 0) mostraRegistro(m_linhas.at(linhaAtual()));
    });
    // textEdited and activated are emitted for user input and not for setText or setCurrentIndex,
    // so showing a record does not start an edit. Code that changes a field itself has to call
    // campoAlterado, as escolhePasta does.
    for (QLineEdit* e : {dbeNumeroPasta, dbeData, dbeObs})
        ui::conecta(e, &QLineEdit::textEdited, this, [this](const QString&) { campoAlterado(); });
    for (QComboBox* c : {dbcbOperacao, DBLookupComboBox1, DBLookupComboBox2})
        ui::conecta(c, &QComboBox::activated, this, [this](int) { campoAlterado(); });
    // Leaving this combo is noticed through eventFilter, which sees its FocusOut events.
    DBLookupComboBox1->installEventFilter(this);

    ajustaEstado(Estado::Navegando);
    mostraLinhas();
    ui_common::enterAvancaCampo(this);
    ui_common::AplicaRegrasTela(this);
    core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
}

// Builds the search page and leaves the unit and lawyer combos empty; the constructor fills them
// once both pages exist.
QWidget* TForm_ControleArquivo::montaPesquisa()
{
    auto* pagina = nomeCtrlArq(new QWidget, "TabPesquisa");
    auto* v = new QVBoxLayout(pagina);
    auto* g = new QGridLayout;
    // The combo pointer is captured by value when limpa is called, so each combo must already be
    // created at that point.
    auto limpa = [this, pagina](const char* nome, QComboBox* alvo) {
        auto* b = botaoCtrlArq(pagina, nome, QStringLiteral("X"), 28);
        ui::conecta(b, &QPushButton::clicked, this, [alvo] { alvo->setCurrentIndex(0); });
        return b;
    };
    edtNumeroPasta = nomeCtrlArq(new QLineEdit(pagina), "edtNumeroPasta");
    cbOperacao = nomeCtrlArq(new QComboBox(pagina), "cbOperacao");
    cbOperacao->addItem(QString());
    cbOperacao->addItems(ItensPesquisaArquivo());
    DblUnidade = nomeCtrlArq(new QComboBox(pagina), "DblUnidade");
    DblAdvDestino = nomeCtrlArq(new QComboBox(pagina), "DblAdvDestino");
    DblAdvRetirante = nomeCtrlArq(new QComboBox(pagina), "DblAdvRetirante");
    g->addWidget(new QLabel(QStringLiteral("Número da Pasta"), pagina), 0, 0);
    g->addWidget(edtNumeroPasta, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Operação"), pagina), 0, 3);
    g->addWidget(cbOperacao, 0, 4);
    g->addWidget(limpa("btnLimpaOperacao", cbOperacao), 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Unidade"), pagina), 1, 0);
    g->addWidget(DblUnidade, 1, 1);
    g->addWidget(limpa("btnLimpaUnidade", DblUnidade), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Advogado Destinatário"), pagina), 1, 3);
    g->addWidget(DblAdvDestino, 1, 4);
    g->addWidget(limpa("btnLimpaAdvDestino", DblAdvDestino), 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Advogado Retirante"), pagina), 2, 3);
    g->addWidget(DblAdvRetirante, 2, 4);
    g->addWidget(limpa("btnLimpaAdvRetirante", DblAdvRetirante), 2, 5);
    chkUsarDatas = nomeCtrlArq(new QCheckBox(QStringLiteral("Usar Datas"), pagina), "chkUsarDatas");
    edtInicio = nomeCtrlArq(new QLineEdit(pagina), "edtInicio");
    edtFim = nomeCtrlArq(new QLineEdit(pagina), "edtFim");
    // The placeholder shows the form dataDigitadaCtrlArq accepts, day, month and four-digit year.
    edtInicio->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    edtFim->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    auto* datas = new QHBoxLayout;
    datas->addWidget(chkUsarDatas);
    datas->addWidget(new QLabel(QStringLiteral("Inicio"), pagina));
    datas->addWidget(edtInicio);
    datas->addWidget(new QLabel(QStringLiteral("Fim"), pagina));
    datas->addWidget(edtFim);
    g->addLayout(datas, 2, 0, 1, 3);
    cbOrderby = nomeCtrlArq(new QComboBox(pagina), "cbOrderby");
    cbOrderby->addItem(QString());
    for (const char* o : kOrdensCtrlArq) cbOrderby->addItem(QString::fromUtf8(o));
    g->addWidget(new QLabel(QStringLiteral("Listar por:"), pagina), 3, 0);
    g->addWidget(cbOrderby, 3, 1);
    auto* procura = botaoCtrlArq(pagina, "btnProcura", QStringLiteral("&Procura"));
    chkFrenteVerso = nomeCtrlArq(new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), pagina), "chkFrenteVerso");
    auto* imprime = botaoCtrlArq(pagina, "btnImprime", QStringLiteral("Imprime Controle Arquivo"));
    g->addWidget(procura, 3, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    v->addLayout(g);
    auto* impressao = new QHBoxLayout;
    impressao->addStretch(1);
    impressao->addWidget(chkFrenteVerso);
    impressao->addWidget(imprime);
    v->addLayout(impressao);

    DBGrid1 = nomeCtrlArq(new QTableWidget(0, 8, pagina), "DBGrid1");
    // mostraLinhas builds its texts in this same column order, and limpaUnidadeRegistro addresses
    // "Unidade" as column 7. Moving a column means changing all three places.
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Número da Pasta"), QStringLiteral("Usuário"),
                                        QStringLiteral("Data"), QStringLiteral("Operação"),
                                        QStringLiteral("Advogado Destinatário"), QStringLiteral("Advogado Retirante"),
                                        QStringLiteral("Obs"), QStringLiteral("Unidade")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(DBGrid1, 1);

    ui::conecta(procura, &QPushButton::clicked, this, [this] { ProcuraClick(); });
    ui::conecta(imprime, &QPushButton::clicked, this, [this] { ImprimeClick(); });
    return pagina;
}

// Builds the record page. User and unit are read-only here: the user comes from the record itself,
// and the unit can be emptied through btnUnidade but not typed.
QWidget* TForm_ControleArquivo::montaPrincipal()
{
    auto* pagina = nomeCtrlArq(new QWidget, "TabPrincipal");
    auto* g = new QGridLayout(pagina);
    dbeNumeroPasta = nomeCtrlArq(new QLineEdit(pagina), "dbeNumeroPasta");
    dbeNumeroPasta->setMaxLength(20);
    auto* btnPasta = botaoCtrlArq(pagina, "SpeedButton1", QStringLiteral("..."), 28);
    dbeUsuario = nomeCtrlArq(new QLineEdit(pagina), "dbeUsuario");
    dbeUsuario->setReadOnly(true);
    dbeData = nomeCtrlArq(new QLineEdit(pagina), "dbeData");
    dbeData->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    dbcbOperacao = nomeCtrlArq(new QComboBox(pagina), "dbcbOperacao");
    dbcbOperacao->addItem(QString());
    dbcbOperacao->addItems(ItensOperacaoArquivo());
    DBLookupComboBox1 = nomeCtrlArq(new QComboBox(pagina), "DBLookupComboBox1");
    DBLookupComboBox2 = nomeCtrlArq(new QComboBox(pagina), "DBLookupComboBox2");
    dbeObs = nomeCtrlArq(new QLineEdit(pagina), "dbeObs");
    dbeObs->setMaxLength(255);
    dbeUnidade = nomeCtrlArq(new QLineEdit(pagina), "dbeUnidade");
    dbeUnidade->setReadOnly(true);
    btnUnidade = botaoCtrlArq(pagina, "btnUnidade", QStringLiteral("U"), 28);
    int linha = 0;
    // Captures linha by reference, so a label lands on the row current at the call. The last
    // widget of a row advances the counter: folder label, edit and button share row 0, and linha++
    // on the button makes the next label go to row 1.
    auto rotulo = [&](const QString& t) { g->addWidget(new QLabel(t, pagina), linha, 0); };
    rotulo(QStringLiteral("Número da Pasta"));
    g->addWidget(dbeNumeroPasta, linha, 1);
    g->addWidget(btnPasta, linha++, 2);
    rotulo(QStringLiteral("Nome do Usuario"));
    g->addWidget(dbeUsuario, linha++, 1);
    rotulo(QStringLiteral("Data da Operação"));
    g->addWidget(dbeData, linha++, 1);
    rotulo(QStringLiteral("Tipo da Operação"));
    g->addWidget(dbcbOperacao, linha++, 1);
    rotulo(QStringLiteral("Advogado Destinatário"));
    g->addWidget(DBLookupComboBox1, linha++, 1);
    rotulo(QStringLiteral("Advogado Retirante"));
    g->addWidget(DBLookupComboBox2, linha++, 1);
    rotulo(QStringLiteral("Obs"));
    g->addWidget(dbeObs, linha++, 1);
    rotulo(QStringLiteral("Unidade"));
    g->addWidget(dbeUnidade, linha, 1);
    g->addWidget(btnUnidade, linha++, 2);
    g->setRowStretch(linha, 1);
    g->setColumnStretch(1, 1);
    ui::conecta(btnPasta, &QPushButton::clicked, this, [this] { escolhePasta(); });
    ui::conecta(btnUnidade, &QPushButton::clicked, this, [this] { limpaUnidadeRegistro(); });
    return pagina;
}

// Turns the search widgets into a filter. Combos left on their empty item give empty codes. With
// "Usar Datas" checked both dates are required, and an empty or invalid one throws; unchecked, the
// two texts are not read at all, so leftovers in them do no harm.
FiltroArquivo TForm_ControleArquivo::filtro() const
{
    FiltroArquivo f;
    f.numeroPasta = edtNumeroPasta->text();
    f.operacao = CodigoOperacaoArquivo(cbOperacao->currentText());
    f.unidade = codigoCtrlArq(DblUnidade);
    f.advDestinatario = codigoCtrlArq(DblAdvDestino);
    f.advRetirante = codigoCtrlArq(DblAdvRetirante);
    f.usarDatas = chkUsarDatas->isChecked();
    if (f.usarDatas) {
        f.inicio = dataDigitadaCtrlArq(edtInicio->text());
        f.fim = dataDigitadaCtrlArq(edtFim->text());
        if (!f.inicio.isValid() || !f.fim.isValid())
            throw std::runtime_error("'' não é uma data válida");
    }
    // A combo without a selection has index -1, which is treated like the empty item, order 0.
    f.ordem = static_cast<OrdemArquivo>(cbOrderby->currentIndex() < 0 ? 0 : cbOrderby->currentIndex());
    return f;
}

// filtro() runs before m_linhas is assigned, so a bad date leaves the previous result and the grid
// as they were. The state returns to browsing before the rows are shown, because the row-change
// handler ignores rows in the other states; an entry in progress is replaced by the first row
// found.
void TForm_ControleArquivo::ProcuraClick()
{
    m_linhas = ProcuraArquivo(core::database(), filtro());
    ajustaEstado(Estado::Navegando);
    mostraLinhas();
}

void TForm_ControleArquivo::mostraLinhas()
{
    m_carregando = true;
    // Dropping to zero rows first discards the old items and the current cell, so the selection
    // starts afresh with the new list.
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const OperacaoArquivo& o = m_linhas.at(i);
        // An operation is stored as a code and shown as text, and lawyer codes are shown as names;
        // a code missing from m_nomes gives an empty cell.
        const QStringList textos{o.numeroPasta, o.usuario, o.data.toString(QStringLiteral("dd/MM/yyyy")),
                                 TextoOperacaoArquivo(o.operacao), m_nomes.value(o.advDestinatario),
                                 m_nomes.value(o.advRetirante), o.obs, o.unidade};
        for (int c = 0; c < textos.size(); ++c) DBGrid1->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
    DBGrid1->resizeColumnsToContents();
    m_carregando = false;
    if (!m_linhas.isEmpty()) DBGrid1->setCurrentCell(0, 0);
    // Covers the empty list too: no cell becomes current then, and a default record blanks the
    // fields.
    mostraRegistro(m_linhas.isEmpty() ? OperacaoArquivo{} : m_linhas.first());
}

// Gives the index into m_linhas, or -1 for none. The upper bound is checked against m_linhas
// because the list is replaced before the grid, so for a moment the grid can hold rows the new
// list does not have.
int TForm_ControleArquivo::linhaAtual() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < m_linhas.size() ? r : -1;
}

// Makes o the current record and copies it to the fields. m_registro is kept whole because it
// holds values that are not read back from the fields, and because campoAlterado restores from it.
// An invalid date becomes an empty text, which dataDigitadaCtrlArq reads back as no date.
void TForm_ControleArquivo::mostraRegistro(const OperacaoArquivo& o)
{
    m_carregando = true;
    m_registro = o;
    dbeNumeroPasta->setText(o.numeroPasta);
    dbeUsuario->setText(o.usuario);
    dbeData->setText(o.data.toString(QStringLiteral("dd/MM/yyyy")));
    // A code whose shown text is not a record item ("Dec") shows no item:
    // changing such a row means choosing its operation again.
    const int item = dbcbOperacao->findText(TextoOperacaoArquivo(o.operacao));
    dbcbOperacao->setCurrentIndex(item < 0 ? 0 : item);
    escolheCodigoCtrlArq(DBLookupComboBox1, o.advDestinatario);
    escolheCodigoCtrlArq(DBLookupComboBox2, o.advRetirante);
    dbeObs->setText(o.obs);
    dbeUnidade->setText(o.unidade);
    m_carregando = false;
}

// Starts from m_registro so that ident and usuario survive, then overwrites what the user can
// change. Throws if the date text does not convert; an empty date passes here and is left to the
// checks in salva().
OperacaoArquivo TForm_ControleArquivo::registroDosCampos() const
{
    OperacaoArquivo o = m_registro;
    o.numeroPasta = dbeNumeroPasta->text().trimmed();
    o.data = dataDigitadaCtrlArq(dbeData->text());
    o.operacao = CodigoOperacaoArquivo(dbcbOperacao->currentText());
    o.advDestinatario = codigoCtrlArq(DBLookupComboBox1);
    o.advRetirante = codigoCtrlArq(DBLookupComboBox2);
    o.obs = dbeObs->text();
    o.unidade = dbeUnidade->text();
    return o;
}

// Turns the first change made while browsing into an edit. Without a selected row or the right to
// change records, the fields go back to m_registro, which undoes the keystroke or choice just
// made. Later changes return at once, as the state is no longer Navegando.
void TForm_ControleArquivo::campoAlterado()
{
    if (m_carregando || m_estado != Estado::Navegando) return;
    if (linhaAtual() < 0 || !acessoCtrlArq(core::access::ArquivoFisicoAlterar)) {
        mostraRegistro(m_registro);
        return;
    }
    ajustaEstado(Estado::Editando);
}

// The new record takes today's date and the session's user and unit. It goes through
// mostraRegistro so that m_registro is replaced as well; otherwise registroDosCampos would carry
// over the ident of the row selected before.
void TForm_ControleArquivo::InserirClick()
{
    if (!acessoCtrlArq(core::access::ArquivoFisicoIncluir)) return;
    OperacaoArquivo o;
    o.data = QDate::currentDate();
    o.usuario = core::session().userCode;
    o.unidade = core::session().unit;
    mostraRegistro(o);
    ajustaEstado(Estado::Inserindo);
    PageControl1->setCurrentIndex(1);
    dbeNumeroPasta->setFocus();
}

// Returns true when the record was written and the list read again. False means the right was
// missing or the record was refused, and the state stays as it was so the user can correct the
// fields. A refusal can come from the field check, which is not handed the database, or from
// RegistraOperacaoArquivo, which is; both are reported the same way.
bool TForm_ControleArquivo::salva()
{
    if (!acessoCtrlArq(core::access::ArquivoFisicoGravar)) return false;
    const OperacaoArquivo o = registroDosCampos();
    auto recusa = [this](const RecusaArquivo& r) {
        if (r.erro) ui::error(r.mensagem);
        else ui::information(r.mensagem);
        PageControl1->setCurrentIndex(1);
        // foco is an object name, so the names given to the record page's widgets must match those
        // used in the refusals. Page 1 is brought forward first, since the field may be on the
        // hidden page.
        if (auto* w = findChild<QWidget*>(r.foco)) w->setFocus();
        return false;
    };
    if (const std::optional<RecusaArquivo> r = VerificaCamposArquivo(o)) return recusa(*r);
    const GravacaoArquivo g =
        RegistraOperacaoArquivo(core::database(), o, m_perfil,
                                core::datamGer().LeParametroLogico(QStringLiteral("MultiplasRetiradas")),
                                m_nomes.value(o.advDestinatario));
    if (g.recusa) return recusa(*g.recusa);
    // Browsing has to be set before the list is read again: selecting the saved row fills the
    // fields through the grid's signal, which is ignored while inserting or editing.
    ajustaEstado(Estado::Navegando);
    releLinhas(g.ident);
    return true;
}

// Searches with the filter as it stands on screen now, not as it was at the last search.
// mostraLinhas selects the first row, and the loop then moves to the row with identAtual. If the
// filter excludes that row, the first one stays selected.
void TForm_ControleArquivo::releLinhas(int identAtual)
{
    m_linhas = ProcuraArquivo(core::database(), filtro());
    mostraLinhas();
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas.at(i).ident == identAtual) DBGrid1->setCurrentCell(i, 0);
}

void TForm_ControleArquivo::GravarClick()
{
    if (m_estado == Estado::Inserindo || m_estado == Estado::Editando) salva();
}

// An open insert or edit is saved first, and a refused save keeps the dialog open. When browsing
// there is nothing to save and the dialog closes.
void TForm_ControleArquivo::OKClick()
{
    if ((m_estado == Estado::Inserindo || m_estado == Estado::Editando) && !salva()) return;
    accept();
}

// Restores from m_linhas rather than m_registro, because during an insert m_registro is the new
// record. The grid was disabled meanwhile, so its current row is still the one selected before.
void TForm_ControleArquivo::CancelaClick()
{
    if (m_estado != Estado::Inserindo && m_estado != Estado::Editando) return;
    ajustaEstado(Estado::Navegando);
    const int r = linhaAtual();
    mostraRegistro(r >= 0 ? m_linhas.at(r) : OperacaoArquivo{});
}

// QDialog sends both Esc and the window's close button here, so leaving this way drops an open
// entry without saving it.
void TForm_ControleArquivo::reject()
{
    if (m_estado == Estado::Inserindo || m_estado == Estado::Editando) ajustaEstado(Estado::Navegando);
    QDialog::reject();
}

// Works while browsing with a row selected, and asks for confirmation before checking the right.
// The ident is taken from the list, not from the fields.
void TForm_ControleArquivo::ApagarClick()
{
    const int r = linhaAtual();
    if (m_estado != Estado::Navegando || r < 0) return;
    if (!ui::confirm(QStringLiteral("Desejá realmente apagar este registro?"))) return;
    if (!acessoCtrlArq(core::access::ArquivoFisicoApagar)) return;
    ApagaOperacaoArquivo(core::database(), m_linhas.at(r).ident, &StatusOperacaoArquivo);
    // 0 marks a record not yet written, so no stored row is expected to match and the selection
    // stays on the first row.
    releLinhas(0);
}

// Repeats the search first, so the report follows the filter now on screen even if the user
// changed it without pressing "Procura".
void TForm_ControleArquivo::ImprimeClick()
{
    ProcuraClick();
    auto rel = MontaRelatorioArquivo(m_linhas, m_nomes, chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, QStringLiteral("Relatório Controle de Arquivos"));
}

// Opens the folder selector with the current number as its starting text. setText does not emit
// textEdited, so when browsing the edit is started by hand first; if campoAlterado refuses it, the
// selector does not open.
void TForm_ControleArquivo::escolhePasta()
{
    if (m_estado == Estado::Navegando) {
        campoAlterado();
        if (m_estado != Estado::Editando) return;
    }
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaPastaFiltro");
    p.argumento = dbeNumeroPasta->text();
    p.texto = dbeNumeroPasta->text();
    const std::optional<QString> escolha = ui_common::escolheCodigos(p);
    dbeNumeroPasta->setText(escolha ? escolha->trimmed() : QString());
}

void TForm_ControleArquivo::limpaUnidadeRegistro()
{
    if (dbeUnidade->text().isEmpty()) return;
    dbeUnidade->clear();
    // Cleared here too, so that restoring the fields from m_registro does not bring the old unit
    // back.
    m_registro.unidade.clear();
    // A written row loses its unit at once; a row being entered keeps it
    // cleared until it is saved.
    if (m_registro.ident != 0 && m_estado != Estado::Inserindo) {
        LimpaUnidadeArquivo(core::database(), m_registro.ident);
        const int r = linhaAtual();
        // The list and the grid cell are brought into line with the database by hand, as no new
        // search runs. CancelaClick reads from m_linhas, so cancelling an edit does not bring the
        // unit back either.
        if (r >= 0) {
            m_linhas[r].unidade.clear();
            if (QTableWidgetItem* it = DBGrid1->item(r, 7)) it->setText(QString());
        }
    }
}

// When inserting, an empty withdrawing lawyer defaults to the recipient: with the recipient at
// index 4 and the other combo at 0, both end at 4. A lawyer already chosen is kept, and existing
// records are not touched.
void TForm_ControleArquivo::DBLookupComboBox1Exit()
{
    if (m_estado == Estado::Inserindo && DBLookupComboBox2->currentIndex() <= 0)
        DBLookupComboBox2->setCurrentIndex(DBLookupComboBox1->currentIndex());
}

bool TForm_ControleArquivo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBLookupComboBox1 && event->type() == QEvent::FocusOut) DBLookupComboBox1Exit();
    // The event is passed on, not consumed, so the combo still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// Sets the state and the widgets that depend on it, so m_estado should be changed through here.
// Disabling the grid during an insert or edit keeps the current row fixed until the entry is saved
// or dropped.
void TForm_ControleArquivo::ajustaEstado(Estado e)
{
    m_estado = e;
    const bool editando = e == Estado::Inserindo || e == Estado::Editando;
    btnOK->setEnabled(true);
    btnGravar->setEnabled(editando);
    btnCancela->setEnabled(editando);
    btnApagar->setEnabled(e == Estado::Navegando);
    DBGrid1->setEnabled(!editando);
    // Under profiles where the operation is set on insertion, the combo is locked for existing
    // records. Under other profiles its enabled state is not touched here.
    if (OperacaoSoNaInclusao(m_perfil)) dbcbOperacao->setEnabled(e == Estado::Inserindo);
}

} // namespace lavrix::case_utilities
