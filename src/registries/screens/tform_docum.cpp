/*
 * Keeps the list of archived documents, with search by folder, description and client, and opens
 * the file a document points to. The configuration and constructor build the window, and
 * condicaoExtra adds its condition to the search. The choosers write path, folder and client into
 * the current row, calling editaLinha first so that the row accepts values. grava then saves and
 * reloads, and estadoMudou ties the grid and chooser buttons to the state of qry and the user's
 * edit right.
 */
#include "registries/screens/tform_docum.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/locais_regras.h"
#include "ui_common/acesso.h"
#include "ui_common/seletores.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configuracaoDocum()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Docum");
    c.titulo = QStringLiteral("Documentos Arquivados");
    c.tabela = QStringLiteral("Rirod_Documentos");
    c.chave = {QStringLiteral("Id_Documento")};
    // Left empty because the key, Id_Documento, is a number assigned by the database and not a
    // code typed by the user.
    c.campoCodigo = QString();
    // The left join keeps documents without a matching client in the list, with Cliente_ext null.
    c.selecao = QStringLiteral("SELECT D.Id_Documento, D.Descricao, D.Cliente, C.Razao AS Cliente_ext, D.Pasta, D.Volume, "
                               "D.path FROM Rirod_Documentos D LEFT JOIN Rirod_CliFor C ON C.Codigo = D.Cliente");
    c.ordemPadrao = QStringLiteral("D.Descricao");
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Grupo;
    return c;
}

QPushButton* botaoPequeno(QWidget* pai, const QString& nome, const QString& texto)
{
    QPushButton* b = criaBotao(pai, nome, texto);
    b->setMaximumWidth(28);
    return b;
}
} // namespace

TForm_Docum::TForm_Docum(QWidget* parent) : ClassicRegistryWindow(configuracaoDocum(), parent)
{
    edtPasta = pesquisaTexto(QStringLiteral("edtPasta"), QStringLiteral("Pasta"), QStringLiteral("D.Pasta"), Busca::Inicio);
    edtDescricao = pesquisaTexto(QStringLiteral("edtDescricao"), QStringLiteral("Descricao que contenha:"),
                                 QStringLiteral("D.Descricao"), Busca::Contem);
    edtCliente = pesquisaTexto(QStringLiteral("edtCliente"), QStringLiteral("Cliente"), QStringLiteral("D.Cliente"), Busca::Inicio);
    QWidget* pai = layoutPesquisa->parentWidget();
    btnP = botaoPequeno(pai, QStringLiteral("btnP"), QStringLiteral("P"));
    btnC = botaoPequeno(pai, QStringLiteral("btnC"), QStringLiteral("C"));
    int linha = 0, col = 0, rs = 0, cs = 0;
    // The button goes in the first column after the field: a field at column 1 spanning 2 columns
    // puts it at 1 + 2 = 3.
    layoutPesquisa->getItemPosition(layoutPesquisa->indexOf(edtPasta), &linha, &col, &rs, &cs);
    layoutPesquisa->addWidget(btnP, linha, col + cs);
    layoutPesquisa->getItemPosition(layoutPesquisa->indexOf(edtCliente), &linha, &col, &rs, &cs);
    layoutPesquisa->addWidget(btnC, linha, col + cs);

    btnAbrir = botaoExtra(QStringLiteral("btnAbrir"), QStringLiteral("A&brir"));
    btnCaminho = botaoExtra(QStringLiteral("btnCaminho"), QStringLiteral("Arquivo..."));
    btnCaminho->setToolTip(QStringLiteral("Escolhe o arquivo do documento"));
    btnEscolhePasta = botaoExtra(QStringLiteral("btnEscolhePasta"), QStringLiteral("Pasta..."));
    btnEscolhePasta->setToolTip(QStringLiteral("Escolhe a pasta do documento (e o cliente dela)"));
    btnEscolheCliente = botaoExtra(QStringLiteral("btnEscolheCliente"), QStringLiteral("Cliente..."));
    btnEscolheCliente->setToolTip(QStringLiteral("Escolhe o cliente do documento"));

    coluna(QStringLiteral("Descricao"), QStringLiteral("Descricao"), 260);
    coluna(QStringLiteral("Cliente_ext"), QStringLiteral("Cliente"), 180);
    coluna(QStringLiteral("Pasta"), QStringLiteral("Pasta"), 110);
    coluna(QStringLiteral("Volume"), QStringLiteral("Volume"), 60);
    coluna(QStringLiteral("path"), QStringLiteral("Caminho do Arquivo"), 260);
    // Applied each time the query opens; findField may return null, hence the tests. Cliente_ext
    // comes from the joined client table, so it must be kept out of the updates to
    // Rirod_Documentos. Pasta is read-only for typing and is filled by escolhePasta.
    qry->afterOpen = [](db::RecordSet& r) {
        if (db::Field* f = r.findField(QStringLiteral("Id_Documento"))) f->setAutoIncrement();
        if (db::Field* f = r.findField(QStringLiteral("Cliente_ext"))) f->setInUpdate(false).setReadOnly(true);
        if (db::Field* f = r.findField(QStringLiteral("Pasta"))) f->setReadOnly(true);
    };

    ui::conecta(btnAbrir, &QPushButton::clicked, this, [this] { abrir(); });
    ui::conecta(btnCaminho, &QPushButton::clicked, this, [this] { escolheCaminho(); });
    ui::conecta(btnEscolhePasta, &QPushButton::clicked, this, [this] { escolhePasta(); });
    ui::conecta(btnEscolheCliente, &QPushButton::clicked, this, [this] { escolheCliente(); });
    ui::conecta(btnP, &QPushButton::clicked, this, [this] {
        const QString pasta = ui_common::escolheCodigo(QStringLiteral("IniciaPasta"), QString(), edtCliente->text().trimmed());
        // An empty result means nothing was chosen, and the search text is kept.
        if (!pasta.isEmpty()) edtPasta->setText(pasta);
    });
    ui::conecta(btnC, &QPushButton::clicked, this, [this] {
        const QString atual = valor(QStringLiteral("Cliente")).toString().trimmed();
        const QString cliente = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), atual);
        if (!cliente.isEmpty()) edtCliente->setText(cliente);
    });
    inicia();
    // While m_vazia is set, condicaoExtra returns a condition that matches no row; clearing it
    // after inicia() lets later searches bring documents.
    m_vazia = false;
    resize(1100, 600);
    const int larguras[] = {300, 200, 120, 60};
    // Replaces the widths of the first four columns, such as 260 by 300 for Descricao; path keeps
    // the 260 given above.
    for (int i = 0; i < 4; ++i) dbgDados->setColumnWidth(i, larguras[i]);
    // A user bound to one client searches only that client's documents.
    core::travaCliente(edtCliente);
    // setText also works on a disabled field, so an active button could still replace the locked
    // client.
    if (!edtCliente->isEnabled()) btnC->setEnabled(false);
}

// A typed folder "12" finds only documents whose folder equals "12", not "123", even though
// edtPasta is declared as a search by beginning.
db::SqlCondition TForm_Docum::condicaoExtra() const
{
    if (m_vazia) return db::SqlCondition(QStringLiteral("1 = 0"));
    // The folder is matched whole.
    if (!edtPasta->text().isEmpty()) return db::SqlCondition::equals(QStringLiteral("D.Pasta"), edtPasta->text());
    return {};
}

// A new row can be filled in without the edit right, while browsing and editing in the grid
// require it. In other states, such as a closed query, the grid is disabled.
void TForm_Docum::estadoMudou()
{
    ClassicRegistryWindow::estadoMudou();
    // The state can change before the grid has been created.
    if (!dbgDados) return;
    const db::DataSetState s = qry->state();
    if (s == db::DataSetState::Insert)
        dbgDados->setEnabled(true);
    else if (s == db::DataSetState::Browse || s == db::DataSetState::Edit)
        dbgDados->setEnabled(ui_common::acessoPermitido(QString::fromLatin1(core::access::DocumentosArquivadosEdita), false));
    else
        dbgDados->setEnabled(false);
    // isEditing() covers a new row in a set that is otherwise empty.
    const bool comLinha = qry->isActive() && (!qry->isEmpty() || qry->isEditing());
    for (QPushButton* b : {btnCaminho, btnEscolhePasta, btnEscolheCliente}) b->setEnabled(comLinha && dbgDados->isEnabled());
}

// With nothing being edited it reports success, so callers can go on. After a save the search runs
// again, which also brings Cliente_ext fresh from the join.
bool TForm_Docum::grava()
{
    if (!qry->isEditing()) return true;
    // Must be read before the save, which ends the insert state.
    const bool nova = qry->state() == db::DataSetState::Insert;
    if (!ClassicRegistryWindow::grava()) return false;
    pesquisa();
    if (nova) qry->last();
    return true;
}

void TForm_Docum::abrir()
{
    const QString caminho = valor(QStringLiteral("path")).toString().trimmed();
    if (caminho.isEmpty()) return;
    AbreDocumentoArquivado(caminho);
}

void TForm_Docum::editaLinha()
{
    // A row already in edit or insert accepts values as it is.
    if (qry->state() == db::DataSetState::Browse) qry->edit();
}

void TForm_Docum::escolheCaminho()
{
    if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return;
    const QString arquivo = ui::prompts().openFile(QStringLiteral("Abrir"), QString(), QStringLiteral("Todos os Arquivos (*)"));
    if (arquivo.isEmpty()) return;
    // Editing starts only after a file was chosen, so cancelling the dialog leaves the row
    // unmodified.
    editaLinha();
    qry->setValue(QStringLiteral("path"), arquivo);
}

// Choosing a folder also sets the client registered for it, replacing the one in the row. If the
// folder has no client, the row keeps its own.
void TForm_Docum::escolhePasta()
{
    if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return;
    const QString pasta = ui_common::escolheCodigo(QStringLiteral("IniciaPasta"), QString(),
                                                   qry->value(QStringLiteral("Cliente")).toString().trimmed());
    if (pasta.isEmpty()) return;
    editaLinha();
    qry->setValue(QStringLiteral("Pasta"), pasta);
    const QVariant cliente = core::database().scalar(
        QStringLiteral("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{QStringLiteral("p"), pasta}});
    if (cliente.isValid() && !cliente.isNull()) {
        qry->setValue(QStringLiteral("Cliente"), cliente.toString().trimmed());
        // The name is a joined value that does not follow Cliente by itself; without this the grid
        // would show the former client's name until the next search.
        qry->setValue(QStringLiteral("Cliente_ext"),
                      core::database().scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"),
                                              {{QStringLiteral("c"), cliente.toString().trimmed()}}));
    }
}

void TForm_Docum::escolheCliente()
{
    if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return;
    const QString atual = qry->value(QStringLiteral("Cliente")).toString().trimmed();
    const QString cliente = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), atual);
    // Choosing the same client again does not put the row into edit.
    if (cliente.isEmpty() || cliente == atual) return;
    editaLinha();
    qry->setValue(QStringLiteral("Cliente"), cliente);
    qry->setValue(QStringLiteral("Cliente_ext"),
                  core::database().scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"),
                                          {{QStringLiteral("c"), cliente}}));
}

} // namespace lavrix::registries
