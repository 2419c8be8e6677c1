/*
 * Registration screen for the rows of RIROD_COBRANCA, built on a base form that supplies the
 * record set, the tabs and the buttons, with an extra tab for the message lines kept under each
 * row's Codigo. Two things follow the record's state: the currency literal, which
 * chkOutraMoedaClick enables or empties, and the message list, which ListaMensagens reloads.
 * Message lines are written to the database by their own buttons, apart from the record's edit, so
 * a line can be added only while an existing record is being browsed.
 */
#include "bankslips/screens/tform_bancocob.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "ui_common/acesso.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/smallcodes/cadastrocodigos.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace telabancocob {
QString tb(const char* t) { return QString::fromUtf8(t); }

// The required columns, in the table's order.
const char* const kObrigatorios[] = {"Codigo", "Agencia", "Conta", "DVConta", "Numero", "Nome", "Aceite"};

// The columns in the grid's order ("Código", "Número do Banco", "Agência",
// "Dv", "Conta", "Dv", "NossoNumero"), the hidden ones after them.
const char* const kColunas =
    "Codigo, Numero, Agencia, DVAgencia, Conta, DVConta, NossoNumero, Nome, Arquivo, Caminho, TipoContrato, "
    "ContaCredito, DVContaCredito, Mensagem, Instrucao1, Instrucao2, Mora, Protesto, Desconto, Aceite, Contrato, "
    "CodigoEmpresa, Bordero, Origem, Destino, TipoCob, DVAgenciaCont, UsoBanco, EmiteBoleto, DistBoleto, NumeroSeq, "
    "OutraMoeda, LiteralMoeda";

// The limits stand here as plain text, while the code applies MaximoMensagensConvenio and
// LarguraMensagem; a change to either constant needs this sentence changed as well.
const QString kLimiteMensagens = QStringLiteral("Só é possivel inserir 5 Linhas na Mensagem com 69 Caracteres Cada!");
} // namespace telabancocob

using registries::Campo;
using telabancocob::tb;

Tform_bancoCob::Tform_bancoCob(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(tb("Tform_bancoCob"));
    Titulo = tb("Banco Cobrança");
    setWindowTitle(Titulo);
    Tabela = tb("RIROD_COBRANCA");
    Chave = {tb("Codigo")};
    const char* p4 = core::access::MenuBancoCobrana1;
    registries::DefineAcessos(*this, p4, p4, p4, p4, "");
    using T = db::ColumnType;
    // The grid's columns first, in its order; the others exist hidden.
    registries::DefineCampos(*qryPadrao, {{"Codigo", T::Text, 20, "Código", true},
                                          {"Numero", T::Text, 4, "Número do Banco", true},
                                          {"Agencia", T::Text, 10, "Agência", true},
                                          {"DVAgencia", T::Text, 1, "Dv"},
                                          {"Conta", T::Text, 10, "Conta", true},
                                          {"DVConta", T::Text, 1, "Dv", true},
                                          {"NossoNumero", T::Text, 25, "NossoNumero"},
                                          {"Nome", T::Text, 30, "Nome", true, false, false},
                                          {"Arquivo", T::Text, 20, "Arquivo", false, false, false},
                                          {"Caminho", T::Text, 255, "Caminho", false, false, false},
                                          {"TipoContrato", T::Text, 4, "Tipo Contrato", false, false, false},
                                          {"ContaCredito", T::Text, 10, "Conta Crédito", false, false, false},
                                          {"DVContaCredito", T::Text, 1, "Dígito", false, false, false},
                                          {"Mensagem", T::Text, 60, "Mensagem", false, false, false},
                                          {"Instrucao1", T::Text, 4, "Instrução 1", false, false, false},
                                          {"Instrucao2", T::Text, 4, "Instrução 2", false, false, false},
                                          {"Mora", T::Numeric, 0, "Mora", false, false, false},
                                          {"Protesto", T::Integer, 0, "Protesto", false, false, false},
                                          {"Desconto", T::Integer, 0, "Desconto", false, false, false},
                                          {"Aceite", T::Boolean, 0, "Aceite", true, false, false},
                                          {"Contrato", T::Text, 25, "Contrato", false, false, false},
                                          {"CodigoEmpresa", T::Text, 25, "Código Empresa", false, false, false},
                                          {"Bordero", T::Integer, 0, "Bordero", false, false, false},
                                          {"Origem", T::Text, 3, "Origem", false, false, false},
                                          {"Destino", T::Text, 3, "Destino", false, false, false},
                                          {"TipoCob", T::Integer, 0, "Tipo Cobrança", false, false, false},
                                          {"DVAgenciaCont", T::Text, 1, "DVAgenciaCont", false, false, false},
                                          {"UsoBanco", T::Text, 20, "Uso Banco", false, false, false},
                                          {"EmiteBoleto", T::Integer, 0, "Emite Boleto", false, false, false},
                                          {"DistBoleto", T::Integer, 0, "Distribui Boleto", false, false, false},
                                          {"NumeroSeq", T::Text, 25, "Nº sequencial do arquivo remessa (Bradesco)", false,
                                           false, false},
                                          {"OutraMoeda", T::Boolean, 0, "Outra Moeda", false, false, false},
                                          {"LiteralMoeda", T::Text, 4, "Literal da Moeda", false, false, false}});
    // Aceite is one of the required columns, so starting it at false lets a row be saved without
    // the box being touched; qryPadraoBeforePost would refuse a null. TipoCob 0 is the entry
    // "Simples" of the list on "Dados".
    qryPadrao->onNewRecord = [](db::RecordSet& ds) {
        ds.setValue(tb("Aceite"), false);
        ds.setValue(tb("OutraMoeda"), false);
        ds.setValue(tb("Bordero"), 0);
        ds.setValue(tb("TipoCob"), 0);
    };
    // Selects the same columns, in the same order, as the definitions above; a column added to one
    // list belongs in the other too. btnProcuraClick reuses kColunas for its own query.
    qryPadrao->setSql(tb("SELECT %1 FROM RIROD_COBRANCA ORDER BY Codigo").arg(tb(telabancocob::kColunas)));

    // "Pesquisa".
    edtPesqCodigo = registries::Edita(*this, tbsPesquisa, "edtPesqCodigo", tb("Código"));
    edtPesqAgencia = registries::Edita(*this, tbsPesquisa, "edtPesqAgencia", tb("Agência"));
    edtPesqNome = registries::Edita(*this, tbsPesquisa, "edtPesqNome", tb("Nome"));
    edtPesqNumero = registries::Edita(*this, tbsPesquisa, "edtPesqNumero", tb("Número do Banco"));
    registries::FechaPesquisa(*this);

    // "Dados": every column of the agreement, in two columns that scroll.
    auto* rolagem = new QScrollArea(tbsDados);
    rolagem->setObjectName(tb("scrDados"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget(rolagem);
    auto* colunas = new QHBoxLayout(conteudo);
    QWidget* esquerda = new QWidget(conteudo);
    QWidget* direita = new QWidget(conteudo);
    colunas->addWidget(esquerda, 1);
    colunas->addWidget(direita, 1);
    rolagem->setWidget(conteudo);
    auto* dados = new QVBoxLayout(tbsDados);
    dados->setContentsMargins(0, 0, 0, 0);
    dados->addWidget(rolagem);
    QWidget* coluna = esquerda;
    // Holds coluna by reference, so the later assignment of direita sends the edits that follow to
    // the right-hand side. The last argument is the column the edit is bound to.
    auto edita = [this, &coluna](const char* nome, const char* rotulo, const char* campo) {
        return registries::Edita(*this, coluna, nome, tb(rotulo), campo);
    };
    edtCodigo = edita("edtCodigo", "Código", "Codigo");
    edtNumero = edita("edtNumero", "Número do Banco", "Numero");
    edita("edtNome", "Nome", "Nome");
    edita("edtAgencia", "Agência", "Agencia");
    edita("edtDVAgencia", "Dígito", "DVAgencia");
    edita("edtConta", "Conta", "Conta");
    edita("edtDVConta", "Dígito", "DVConta");
    edita("edtArquivo", "Arquivo", "Arquivo");
    edita("edtCaminho", "Caminho", "Caminho");
    edita("edtTipoContrato", "Tipo Contrato", "TipoContrato");
    edita("edtContaCredito", "Conta Crédito", "ContaCredito");
    edita("edtDVContaCredito", "Dígito", "DVContaCredito");
    edita("edtMensagemPadrao", "Mensagem", "Mensagem");
    coluna = direita;
    edita("edtInstrucao1", "Instrução 1", "Instrucao1");
    edita("edtInstrucao2", "Instrução 2", "Instrucao2");
    edita("edtMora", "Mora", "Mora");
    edita("edtProtesto", "Protesto", "Protesto");
    edita("edtDesconto", "Desconto", "Desconto");
    registries::Marca(*this, coluna, "chkAceite", tb("Aceite"), "Aceite");
    edita("edtContrato", "Contrato", "Contrato");
    edita("edtCodigoEmpresa", "Código Empresa", "CodigoEmpresa");
    edita("edtBordero", "Bordero", "Bordero");
    edita("edtOrigem", "Origem", "Origem");
    edita("edtDestino", "Destino", "Destino");
    // The number of each pair is what the integer column holds: choosing "Caucionada" stores 2.
    registries::Lista(*this, coluna, "cbxTipoCob", tb("Tipo Cobrança"), "TipoCob",
                      {{tb("Simples"), 0}, {tb("Vinculada"), 1}, {tb("Caucionada"), 2}, {tb("Descontada"), 3},
                       {tb("Outros"), 4}});
    edita("edtUsoBanco", "Uso Banco", "UsoBanco");
    edita("edtEmiteBoleto", "Emite Boleto", "EmiteBoleto");
    edita("edtDistBoleto", "Distribui Boleto", "DistBoleto");
    edita("edtNumeroSeq", "Nº sequencial do arquivo remessa (Bradesco)", "NumeroSeq");
    // Must be created before edtLiteralMoeda: dsPadraoStateChange takes a non-null edtLiteralMoeda
    // as the sign that this box exists too.
    chkOutraMoeda = registries::Marca(*this, coluna, "chkOutraMoeda", tb("Outra Moeda"), "OutraMoeda");
    edtLiteralMoeda = edita("edtLiteralMoeda", "Literal da Moeda", "LiteralMoeda");
    // The rows keep their height (the area scrolls) and a long caption goes
    // above its field.
    for (QWidget* c : {esquerda, direita}) registries::Formulario(c)->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The longer side decides the height: 18 rows with an edit hint of 24 pixels would give 18 *
    // (24 + 6) + 24 = 564. The minimum makes the resizable area scroll once it is smaller than
    // that.
    const int linhas = std::max(registries::Formulario(esquerda)->rowCount(), registries::Formulario(direita)->rowCount());
    conteudo->setMinimumHeight(linhas * (edtCodigo->sizeHint().height() + 6) + 24);
    // clicked is not emitted by setChecked, so the paths that change the record or its state call
    // the method themselves.
    ui::conecta(chkOutraMoeda, &QCheckBox::clicked, this, [this] { chkOutraMoedaClick(); });

    // "Mensagem": the agreement's slip message lines.
    tbsMensagem = new QWidget;
    tbsMensagem->setObjectName(tb("tbsMensagem"));
    auto* v = new QVBoxLayout(tbsMensagem);
    auto* titulo = new QLabel(tb("Cadastre a Mensagem do Boleto Aqui..."), tbsMensagem);
    titulo->setObjectName(tb("lblMensagem"));
    v->addWidget(titulo);
    qryMensagem = new db::RecordSet(this);
    qryMensagem->setObjectName(tb("qryMensagem"));
    qryMensagem->setDatabase(core::database());
    // Stays closed here: ListaMensagens sets :banco and opens it. ID is selected though the grid
    // does not show it, because saving and deleting address a line by it; it also settles the
    // order of lines with an equal DATA_CADASTRO.
    qryMensagem->setSql(tb("SELECT ID, MENSAGEM, DATA_CADASTRO FROM RIROD_COBRANCA_ISNTRUCOES WHERE BANCO = :banco "
                           "ORDER BY DATA_CADASTRO, ID"));
    grdMensagem = new ui_common::Grid(tbsMensagem);
    grdMensagem->setObjectName(tb("grdMensagem"));
    ui_common::bindGrid(grdMensagem, qryMensagem, {{tb("MENSAGEM"), tb("Mensagem"), 480}});
    v->addWidget(grdMensagem, 1);
    auto* linha = new QHBoxLayout;
    edtMensagem = new QLineEdit(tbsMensagem);
    edtMensagem->setObjectName(tb("edtMensagem"));
    edtMensagem->setMaxLength(LarguraMensagem);
    linha->addWidget(edtMensagem, 1);
    QPushButton* nova = ui_common::botao(tbsMensagem, "btnNovaMensagem", tb("Inserir Linha"));
    QPushButton* grava = ui_common::botao(tbsMensagem, "btnGravaMensagem", tb("Gravar Linha"));
    QPushButton* apaga = ui_common::botao(tbsMensagem, "btnApagaMensagem", tb("Apagar Linha"));
    linha->addWidget(nova);
    linha->addWidget(grava);
    linha->addWidget(apaga);
    linha->addWidget(ui_common::criaNavegador(tbsMensagem, qryMensagem, tb("DBNavigatorMensagem")));
    v->addLayout(linha);
    // The page was created without a parent; the tab widget takes ownership of it here.
    pgcPadrao->addTab(tbsMensagem, tb("Mensagem"));
    ui::conecta(nova, &QPushButton::clicked, this, [this] { btnNovaMensagemClick(); });
    ui::conecta(grava, &QPushButton::clicked, this, [this] { btnGravaMensagemClick(); });
    ui::conecta(apaga, &QPushButton::clicked, this, [this] { btnApagaMensagemClick(); });
    // Keeps the edit on the line chosen in the grid or the navigator. An empty or closed list
    // clears it, so no text of an earlier line stays behind.
    connect(qryMensagem, &db::RecordSet::currentChanged, this, [this] {
        ui::executa(this, [this] {
            edtMensagem->setText(qryMensagem->isActive() && !qryMensagem->isEmpty()
                                     ? qryMensagem->value(tb("MENSAGEM")).toString()
                                     : QString());
        });
    });
    connect(pgcPadrao, &QTabWidget::currentChanged, this, [this](int) {
        ui::executa(this, [this] {
            if (pgcPadrao->currentWidget() == tbsMensagem) ListaMensagens();
        });
    });
    // Another record means other lines, so the list is reloaded even while its tab is not the
    // visible one.
    connect(qryPadrao, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { ListaMensagens(); }); });

    // Runs once the fields, widgets and connections above are in place, so whatever it sets off
    // through them finds them ready.
    FormCreate();
    if (auto* g = qobject_cast<ui_common::Grid*>(grid)) {
        ui_common::ConfiguraGrid(g);
        ui_common::RestauraLayoutGrid(this, g);
    }
    ListaMensagens();
}

Tform_bancoCob::~Tform_bancoCob() = default;

void Tform_bancoCob::btnProcuraClick()
{
    TfrmCadastroPadrao::btnProcuraClick();
    // Sets up the query before the filters are added, and abrePesquisa opens it after them. A
    // blank box adds no filter: " ABC " in Nome looks for names containing ABC, while code, agency
    // and bank number must be equal to the trimmed text.
    registries::Seleciona(*this, tb(telabancocob::kColunas));
    if (!edtPesqCodigo->text().trimmed().isEmpty()) filtraIgual(tb("Codigo"), edtPesqCodigo->text().trimmed());
    if (!edtPesqAgencia->text().trimmed().isEmpty()) filtraIgual(tb("Agencia"), edtPesqAgencia->text().trimmed());
    if (!edtPesqNome->text().trimmed().isEmpty()) filtraContendo(tb("Nome"), edtPesqNome->text().trimmed());
    if (!edtPesqNumero->text().trimmed().isEmpty()) filtraIgual(tb("Numero"), edtPesqNumero->text().trimmed());
    abrePesquisa();
    ListaMensagens();
}

void Tform_bancoCob::btnInserirClick()
{
    TfrmCadastroPadrao::btnInserirClick();
    // The base call may leave the record set out of edit mode; there is then no new record to
    // prepare.
    if (!qryPadrao->isEditing()) return;
    chkOutraMoedaClick();
    edtCodigo->setFocus();
}

void Tform_bancoCob::btnEditarClick()
{
    TfrmCadastroPadrao::btnEditarClick();
    if (qryPadrao->isEditing()) chkOutraMoedaClick();
}

void Tform_bancoCob::btnGravarClick()
{
    // The required columns are checked by qryPadraoBeforePost alone (an
    // unticked "Aceite" is an answer, not a missing one).
    if (!ui_common::acessoPermitido(AcessoGravar)) return;
    if (!qryPadrao->isEditing()) return;
    core::GravaDataSet(*qryPadrao, Tabela, true);
    // ListaMensagens shows nothing during an edit, so it has to run again once the record is
    // stored.
    ListaMensagens();
}

void Tform_bancoCob::btnOkClick()
{
    // Leaving with this button drops unsaved changes, so the form does not close over an open
    // edit.
    if (qryPadrao->isEditing()) qryPadrao->cancel();
    if (FormCadastro) FormCadastro->close();
}

void Tform_bancoCob::qryPadraoBeforePost(db::RecordSet& ds)
{
    // The required columns in the table's order, named by the column.
    for (const char* nome : telabancocob::kObrigatorios) {
        const db::Field& f = ds.fieldByName(tb(nome));
        // Blanks count as empty in a text column, so "  " in Codigo is refused; a false in a
        // boolean column is a value and passes.
        const bool vazio = f.isNull() || (f.type() == db::ColumnType::Text && f.asString().trimmed().isEmpty());
        if (!vazio) continue;
        ui::warning(tb("O campo ") + f.name() + tb(" é obrigatório. Favor verificar."));
        // Finds the control through the field links, by the name of the missing column. The tab is
        // switched first, because a control on a hidden page cannot show the focus.
        for (db::FieldLink* link : findChildren<db::FieldLink*>()) {
            QWidget* w = link->widget();
            if (link->fieldName() != f.name() || !w) continue;
            pgcPadrao->setCurrentWidget(tbsDados);
            if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus();
        }
        // Leaves by exception, so the first missing column ends the check and the post; the user
        // is told of one column at a time.
        throw ui::Abort();
    }
    // Applies at posting the rule the check box applies on screen: a row without another currency
    // is stored with a null literal, however the field was filled.
    if (!ds.fieldByName(tb("OutraMoeda")).asBool()) ds.setValue(tb("LiteralMoeda"), QVariant());
}

void Tform_bancoCob::dsPadraoStateChange()
{
    TfrmCadastroPadrao::dsPadraoStateChange();
    // A state change can arrive while the constructor is still building the page, before the
    // controls used below exist.
    if (!edtLiteralMoeda) return;
    chkOutraMoedaClick();
    // The lines hang on a stored Codigo, so their tab is disabled during an insert or edit and
    // when there is no record.
    const bool navegando = qryPadrao->isActive() && !qryPadrao->isEditing() && !qryPadrao->isEmpty();
    pgcPadrao->setTabEnabled(pgcPadrao->indexOf(tbsMensagem), navegando);
}

// Runs on a click, on insert and edit and on state changes, so it has to suit each state: outside
// an edit it writes nothing to the record and only disables the literal. The null test avoids
// writing to a field that is already empty.
void Tform_bancoCob::chkOutraMoedaClick()
{
    const bool editando = qryPadrao->isEditing();
    const bool outra = chkOutraMoeda->isChecked();
    if (editando && !outra && !qryPadrao->fieldByName(tb("LiteralMoeda")).isNull())
        qryPadrao->setValue(tb("LiteralMoeda"), QVariant());
    edtLiteralMoeda->setEnabled(editando && outra);
}

void Tform_bancoCob::ListaMensagens()
{
    if (!qryMensagem) return;
    const bool navegando = qryPadrao->isActive() && !qryPadrao->isEditing() && !qryPadrao->isEmpty();
    // Closing and clearing come before the test, so the lines of the previous record do not stay
    // on screen when there is nothing to load.
    qryMensagem->close();
    edtMensagem->clear();
    if (!navegando) return;
    qryMensagem->setParam(tb("banco"), qryPadrao->value(tb("Codigo")).toString());
    qryMensagem->open();
    if (!qryMensagem->isEmpty()) edtMensagem->setText(qryMensagem->value(tb("MENSAGEM")).toString());
}

void Tform_bancoCob::btnNovaMensagemClick()
{
    // During an insert the typed Codigo is not stored yet, and a line saved under it could be left
    // without a record.
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->isEditing()) return;
    const QString codigo = qryPadrao->value(tb("Codigo")).toString();
    db::Database db = core::database();
    // Counts in the database, not in the list on screen. With a maximum of 5, a fifth line is
    // accepted at a count of 4 and a sixth is refused at 5.
    if (ContaMensagensConvenio(db, codigo) >= MaximoMensagensConvenio) {
        ui::warning(telabancocob::kLimiteMensagens, tb("Aviso"));
        return;
    }
    InsereMensagemConvenio(db, codigo, edtMensagem->text().left(LarguraMensagem));
    ListaMensagens();
    // The reload puts the first line's text in the edit; ordering by DATA_CADASTRO and ID places
    // the latest entries at the end, where this moves.
    qryMensagem->last();
}

void Tform_bancoCob::btnGravaMensagemClick()
{
    if (!qryMensagem->isActive() || qryMensagem->isEmpty()) return;
    const qint64 id = qryMensagem->value(tb("ID")).toLongLong();
    db::Database db = core::database();
    AlteraMensagemConvenio(db, id, edtMensagem->text().left(LarguraMensagem));
    // Taken before ListaMensagens closes the query. The edited text has to be written before that
    // call too, since it clears edtMensagem; setRow then returns to the same position in the
    // reloaded list.
    const int linha = qryMensagem->row();
    ListaMensagens();
    qryMensagem->setRow(linha);
}

void Tform_bancoCob::btnApagaMensagemClick()
{
    if (!qryMensagem->isActive() || qryMensagem->isEmpty()) return;
    if (!ui::confirm(tb("Tem certeza que deseja apagar este registro?"))) return;
    db::Database db = core::database();
    // The ID picks the line, so two lines with the same text are told apart.
    ApagaMensagemConvenio(db, qryMensagem->value(tb("ID")).toLongLong());
    ListaMensagens();
}

} // namespace lavrix::bankslips
