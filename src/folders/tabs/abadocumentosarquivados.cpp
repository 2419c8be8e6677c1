/*
 * Keeps the list of documents filed under a folder, next to a read-only list of the files attached
 * to its movements. The constructor prepares both queries and registers the tab with the screen,
 * and carrega opens them for a folder. Edits go through the bound fields into m_doc, and saving
 * passes through antesGravar, which refuses a description used by another client and stamps the
 * folder and its client on the row. State changes of m_doc drive the buttons through estado. The
 * free functions at the top delete the folder's documents and budget when the folder itself is
 * deleted, without needing the tab.
 */
#include "folders/tabs/abadocumentosarquivados.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "folders/record/contextopasta.h"
#include "folders/record/exclusaopasta.h"
#include "folders/tabs/abaopcoes.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/tabs/abrelistapasta.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

const char* const kAbaAbadocumentosarquivados = "Documentos Arquiv.";


} // namespace

// Counts first and calls the shared check only when the count finds something. Descriptions are
// compared through fold on both sides. A null previous client skips the rule altogether.
bool DescricaoDocumentoDuplicada(db::Database& db, const QString& descricao, const QVariant& clienteAnterior)
{
    if (clienteAnterior.isNull()) return false;
    const qint64 outros =
        db.scalar(s("SELECT COUNT(*) FROM Rirod_Documentos WHERE fold(Descricao) = fold(:d) AND Cliente IS NOT NULL "
                    "AND Cliente <> :c"),
                  {{s("d"), descricao}, {s("c"), clienteAnterior.toString()}})
            .toLongLong();
    // The shared check is given no client, so this count is what limits the rule to documents of
    // other clients. Calling the check without it could refuse a description repeated within the
    // same client.
    if (outros == 0) return false;
    // The shared check finds the same row and tells the user.
    return core::VerificaDuplicidade(db, s("Descricao"), s("Rirod_Documentos"), descricao, s("A Descrição do Documento"),
                                     QVariant(), s("Id_Documento"));
}

void ApagaDocumentosPasta(db::Database& db, const QString& pasta)
{
    db.exec(s("DELETE FROM Rirod_Documentos WHERE Pasta = :p"), {{s("p"), pasta}});
}

// The registered function captures nothing, so it does not depend on a tab being open. Both
// deletes run on the connection the folder delete passes in and begin no transaction here, so they
// belong to whatever the caller has under way.
void RegistraExclusaoDocumentosBudget()
{
    registraParticipanteExclusaoPasta({.nome = s("DocumentosBudget"), .apaga = [](db::Database& db, const QString& pasta, int) {
                                           ApagaDocumentosPasta(db, pasta);
                                           ApagaBudgetPasta(db, pasta);
                                       }});
}

AbaDocumentosArquivados::AbaDocumentosArquivados(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    db::Database db = tela.pastas().database();
    m_doc.setDatabase(db);
    // The left join keeps documents whose client is empty or no longer registered; their
    // Cliente_ext is then null.
    m_doc.setSql(s("SELECT D.*, C.Razao AS Cliente_ext FROM Rirod_Documentos D LEFT JOIN Rirod_CliFor C ON "
                   "C.Codigo = D.Cliente WHERE D.Pasta = :pasta ORDER BY D.Id_Documento"));
    m_doc.setUpdateTable(s("Rirod_Documentos"), {s("Id_Documento")});
    m_doc.setAutoEdit(true);
    m_doc.addField(s("Volume"), db::ColumnType::Integer);
    // This column comes from the joined client table and not from Rirod_Documentos, so it has to
    // stay out of the generated update.
    m_doc.addField(s("Cliente_ext"), db::ColumnType::Text).setInUpdate(false).setReadOnly(true);
    m_doc.beforePost = [this](db::RecordSet& ds) { antesGravar(ds); };
    // Both signals are needed: stateChanged follows the start and end of an edit, and rowsReset
    // follows a reload of the rows.
    connect(&m_doc, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { estado(); });
    connect(&m_doc, &db::RecordSet::rowsReset, this, [this] { estado(); });

    // The documents of the folder's movements, with the movement code's description.
    m_mov.setDatabase(db);
    // A movement whose code has no description still appears, labelled "Não informada". Ident
    // breaks ties between movements of the same date, so the order is stable.
    m_mov.setSql(s("SELECT M.Ident, COALESCE(C.Descricao, 'Não informada') AS Movimentacao, M.Documento "
                   "FROM Rirod_ProcMov M LEFT JOIN Rirod_CodMov C ON C.Codigo = M.CodMov "
                   "WHERE M.Codigo_Comp = :pasta AND M.Documento IS NOT NULL ORDER BY M.Data DESC, M.Ident DESC"));
    m_mov.setReadOnly(true);

    // The page may be absent. The widget pointers then stay null, while the loader and edit state
    // are registered all the same, so code that touches a widget outside monta must test it first.
    if (QWidget* pagina = tela.paginaAba(s(kAbaAbadocumentosarquivados))) monta(pagina);
    tela.registraRamoAba(s(kAbaAbadocumentosarquivados), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(s(kAbaAbadocumentosarquivados), [this] { return m_doc.isEditing(); });
    estado();
}

// Runs once, from the constructor, after both record sets are configured, since the grids and
// edits are bound to them here.
void AbaDocumentosArquivados::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    auto* divisor = new QSplitter(Qt::Horizontal, pagina);
    divisor->setObjectName(s("splDocumentos"));

    auto* esquerda = new QWidget(divisor);
    auto* ve = new QVBoxLayout(esquerda);
    ve->setContentsMargins(0, 0, 0, 0);
    grdDocumentos = new ui_common::Grid(esquerda);
    grdDocumentos->setObjectName(s("grdDocumentos"));
    ui_common::bindGrid(grdDocumentos, &m_doc,
                        {{s("Descricao"), s("Descrição"), 260},
                         {s("Volume"), s("Volume"), 60},
                         {s("path"), s("Caminho do Arquivo"), 300}});
    grdDocumentos->setStateProvider([this] { return m_doc.state(); });
    ve->addWidget(grdDocumentos, 1);

    auto* campos = new QWidget(esquerda);
    campos->setObjectName(s("pnlDocumento"));
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(s("Descrição"), campos), 0, 0);
    edtDescricao = new QLineEdit(campos);
    edtDescricao->setObjectName(s("edtDescricao"));
    edtDescricao->setMaxLength(85);
    db::bindEdit(edtDescricao, &m_doc, s("Descricao"));
    g->addWidget(edtDescricao, 0, 1, 1, 2);
    g->addWidget(new QLabel(s("Volume"), campos), 0, 3);
    auto* volume = new QLineEdit(campos);
    volume->setObjectName(s("edtVolume"));
    volume->setMaximumWidth(70);
    ui_common::defineTag(volume, 549);
    db::bindEdit(volume, &m_doc, s("Volume"));
    g->addWidget(volume, 0, 4);
    g->addWidget(new QLabel(s("Caminho do Arquivo"), campos), 1, 0);
    auto* caminho = new QLineEdit(campos);
    caminho->setObjectName(s("edtCaminho"));
    caminho->setMaxLength(255);
    db::bindEdit(caminho, &m_doc, s("path"));
    g->addWidget(caminho, 1, 1, 1, 3);
    btnCaminho = new QPushButton(s("..."), campos);
    btnCaminho->setObjectName(s("btnCaminho"));
    btnCaminho->setToolTip(s("Escolhe o arquivo do documento"));
    btnCaminho->setMaximumWidth(32);
    g->addWidget(btnCaminho, 1, 4);
    g->setColumnStretch(1, 1);
    ve->addWidget(campos);

    auto* linha = new QHBoxLayout;
    btnInserir = BotaoNaLinha(linha, esquerda, "btnInserirDoc", "&Inserir");
    btnGravar = BotaoNaLinha(linha, esquerda, "btnGravarDoc", "&Gravar");
    btnCancelar = BotaoNaLinha(linha, esquerda, "btnCancelarDoc", "&Cancelar");
    btnApagar = BotaoNaLinha(linha, esquerda, "btnApagarDoc", "&Apagar");
    linha->addSpacing(16);
    QPushButton* abrir = BotaoNaLinha(linha, esquerda, "btnAbrirDocumento", "Abrir Documento");
    linha->addStretch(1);
    ve->addLayout(linha);

    auto* grupo = new QGroupBox(s("Documentos de movimentações"), divisor);
    grupo->setObjectName(s("grpDocumentosMov"));
    auto* vg = new QVBoxLayout(grupo);
    grdDocumentosMov = new ui_common::Grid(grupo);
    grdDocumentosMov->setObjectName(s("grdDocumentosMov"));
    ui_common::bindGrid(grdDocumentosMov, &m_mov,
                        {{s("Movimentacao"), s("Movimentação"), 120}, {s("Documento"), s("Documento"), 160}});
    vg->addWidget(grdDocumentosMov, 1);
    auto* linhaMov = new QHBoxLayout;
    QPushButton* abrirMov = BotaoNaLinha(linhaMov, grupo, "btnAbrirDocumentoMov", "Abrir Documento");
    linhaMov->addStretch(1);
    vg->addLayout(linhaMov);

    divisor->addWidget(esquerda);
    divisor->addWidget(grupo);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    v->addWidget(divisor, 1);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnCaminho, &QPushButton::clicked, this, [this] { btnCaminhoClick(); });
    ui::conecta(abrir, &QPushButton::clicked, this, [this] { btnAbrirDocumentoClick(); });
    ui::conecta(abrirMov, &QPushButton::clicked, this, [this] { btnAbrirDocumentoMovClick(); });
}

// Returns true on each path, so the result does not tell whether anything was reopened. An empty
// folder code leaves the lists as they are.
bool AbaDocumentosArquivados::carrega(const QString& pasta)
{
    if (pasta.isEmpty()) return true;
    // This class never assigns m_pasta itself; it hands it to AbreListaPasta along with the new
    // code. When that call reports false, the movement list is left alone too.
    if (!AbreListaPasta(m_doc, m_pasta, pasta, s("Id_Documento"))) return true;
    // The movement query is closed before its parameter changes, because the rows of an open set
    // still belong to the previous folder.
    if (m_mov.isActive()) m_mov.close();
    m_mov.setParam(s("pasta"), pasta);
    m_mov.open();
    estado();
    return true;
}

// Insert and delete are the opposite of save and cancel, so an edit has to be finished or dropped
// before another begins. The buttons that choose or open a file are not governed here.
void AbaDocumentosArquivados::estado()
{
    if (!btnInserir) return;
    const bool editando = m_doc.isEditing();
    btnInserir->setEnabled(!editando);
    btnApagar->setEnabled(!editando);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
}

// Runs before each post of m_doc, whatever started it. The duplicate check comes before the first
// setValue, so a refused save leaves the typed values as they were.
void AbaDocumentosArquivados::antesGravar(db::RecordSet& ds)
{
    const QString descricao = texto(ds.value(s("Descricao"))).trimmed();
    // For an edit, the rule needs the client stored before this save, so it reads the old value
    // rather than the current one. An inserted row has no stored client, so a literal takes its
    // place.
    const QVariant clienteAnterior = ds.state() == db::DataSetState::Insert
                                         ? QVariant(QStringLiteral(""))
                                         : ds.fieldByName(s("Cliente")).oldValue();
    db::Database db = ds.database();
    // The user has already been warned by the check, so Abort just stops the post.
    if (DescricaoDocumentoDuplicada(db, descricao, clienteAnterior)) throw ui::Abort();
    Tpastas& pastas = m_tela.pastas();
    ds.setValue(s("Descricao"), descricao);
    // Client and folder are rewritten on every save, not just on insert. If the folder moved from
    // client 10 to client 25, editing an old document here moves that document to 25 as well.
    ds.setValue(s("Cliente"), pastas.value(s("Cliente")));
    ds.setValue(s("Pasta"), m_tela.pastaAtual());
}

void AbaDocumentosArquivados::btnInserirClick()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) {
        ui::warning(s("Favor selecionar uma pasta!"));
        return;
    }
    // The list may not be open yet or may still hold another folder, so it is brought to the
    // current folder before the row is appended.
    if (!m_doc.isActive() || m_pasta != pasta) carrega(pasta);
    m_doc.append();
    if (edtDescricao) edtDescricao->setFocus();
}

void AbaDocumentosArquivados::btnGravarClick()
{
    if (!m_doc.isEditing()) return;
    core::SalvaDataSet(m_doc, s("Rirod_Documentos"));
}

void AbaDocumentosArquivados::btnCancelarClick()
{
    if (m_doc.isEditing()) m_doc.cancel();
}

void AbaDocumentosArquivados::btnApagarClick()
{
    if (!m_doc.isActive() || m_doc.isEmpty()) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    // The permission is asked after the check for a selected row and before the confirmation, so a
    // user without it is never asked to confirm.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::DocumentosArquivadosEdita), true)) return;
    if (!ui::confirm(s("Apagar este registro?"))) return;
    core::ApagaDataSet(m_doc);
}

// The file is chosen before the row enters edit, so closing the dialog without a choice leaves the
// record untouched. During an insert the path goes into the new row; with no row and no edit there
// is nowhere to put it, and the choice is dropped.
void AbaDocumentosArquivados::btnCaminhoClick()
{
    if (!m_doc.isActive()) return;
    const QString arquivo = ui::prompts().openFile(s("Abrir"), QString(), s("Todos os Arquivos (*)"));
    if (arquivo.isEmpty()) return;
    if (!m_doc.isEditing()) {
        if (m_doc.isEmpty()) return;
        // setValue needs a row in edit state, and the path is then saved or discarded with the
        // usual buttons.
        m_doc.edit();
    }
    m_doc.setValue(s("path"), arquivo);
}

void AbaDocumentosArquivados::btnAbrirDocumentoClick()
{
    if (!m_doc.isActive() || m_doc.isEmpty()) return;
    const QString caminho = texto(m_doc.value(s("path"))).trimmed();
    // A path made up of blanks counts as none, and the click does nothing.
    if (!caminho.isEmpty()) ui_common::ExecutaArquivo(caminho);
}

void AbaDocumentosArquivados::btnAbrirDocumentoMovClick()
{
    if (!m_mov.isActive() || m_mov.isEmpty()) return;
    const QString caminho = texto(m_mov.value(s("Documento"))).trimmed();
    if (!caminho.isEmpty()) ui_common::ExecutaArquivo(caminho);
}

} // namespace lavrix::folders
