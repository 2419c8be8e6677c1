/*
 * Provides three detail tabs of the client form: contact history, proposals and deadlines. The
 * first two edit their rows through a record set with bound controls, save through the shared save
 * routines and use hooks for defaults and checks before posting; the deadlines are only listed,
 * and opened in the deadline service. In each tab abre loads the current client's rows, and in the
 * first two it first reopens the lists behind the combo boxes. From a contact or proposal the user
 * can go on to a deadline or to its documents, and from a contact also to a time sheet or expense
 * entry.
 */
#include "registries/screens/abacrmcliente.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/screens/tform_cliente.h"
#include "ui_common/listarestrita.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telaslancamentocliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// Shown by insere and grava of the contact history when there is no client to work on.
const QString kSemCliente =
    QStringLiteral("Não existe cliente selecionado. Pesquisar um cliente antes de executar este procedimento.");
// The table name the history passes to AbreGED with the client and the contact's id. Proposals
// pass a name of their own, which keeps equal ids of the two tables apart.
const QString kTabelaGED = QStringLiteral("Clientes");

} // namespace

// --- contact history ----------------------------------------------------------------

AbaHistoricoCliente::AbaHistoricoCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsContatoCliente"), QStringLiteral("Contatos com o cliente"))
{
    qryContato = new db::RecordSet(this);
    qryContato->setObjectName(QStringLiteral("qryContato"));
    qryContato->setUpdateTable(QStringLiteral("Rirod_Contato"), {QStringLiteral("Id_Cont")});
    qryContato->setAutoEdit(true);
    // A new contact is active, belongs to the client on the form and is credited to the user of
    // the session. The time is the workstation's clock at the moment of insertion, and the user
    // can change it in the date field.
    qryContato->onNewRecord = [this](db::RecordSet& r) {
        r.setValue(QStringLiteral("Ativo"), 1);
        r.setValue(QStringLiteral("Cliente"), codigoCliente());
        r.setValue(QStringLiteral("Usuario"), core::session().userCode);
        r.setValue(QStringLiteral("Data"), QDateTime::currentDateTime());
    };
    qryContato->beforePost = [this](db::RecordSet& r) { guardaCliente(r); };
    // Both lists are kept as members because abre runs their own SQL again whenever the client
    // changes.
    m_tipos = lista(this, QStringLiteral("SELECT Descricao FROM Rirod_Tipo_Contato WHERE Tipo = 'Contato' AND Status = 1 ORDER BY Descricao"));
    // The COALESCE calls keep a missing part from turning the whole label into null. A document
    // without a type and with number 123 is listed as " - 123". The parameter :cliente gets its
    // value in abre.
    m_faturas = lista(this, QStringLiteral("SELECT Cpr_Ident, TRIM(COALESCE(TipoDoc, '')) || ' - ' || TRIM(COALESCE(NumDoc, '')) AS Numero "
                                           "FROM Rirod_ContaPr WHERE Tipo = 'R' AND Cliente = :cliente AND Status < 5 "
                                           "ORDER BY Dt_Vencim DESC"));

    auto* raiz = new QVBoxLayout(this);
    grdContato = new ui_common::Grid(this);
    grdContato->setObjectName(QStringLiteral("grdContato"));
    // NomeUsuario is not a column of Rirod_Contato; the query in abre adds it, and any other query
    // given to this record set has to supply it too.
    ui_common::bindGrid(grdContato, qryContato,
                        {{QStringLiteral("Usuario"), QStringLiteral("Usuário"), 90},
                         {QStringLiteral("NomeUsuario"), QStringLiteral("Nome do Usuário"), 180},
                         {QStringLiteral("Data"), QStringLiteral("Data"), 120},
                         {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 140}});
    grdContato->setStateProvider([this] { return qryContato->state(); });
    raiz->addWidget(grdContato, 1);
    auto* g = new QGridLayout;
    // The fields take the width, not their captions.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    campoData(g, this, qryContato, QStringLiteral("edtDataContato"), QStringLiteral("Data"), QStringLiteral("Data"), 0, 0, true);
    // Key and shown text are both Descricao, so the contact stores the type's wording and not a
    // code. Renaming a type does not change the contacts already stored.
    comboLookup(g, this, qryContato, QStringLiteral("cbxTipoContato"), QStringLiteral("Tipo"), QStringLiteral("Tipo"), m_tipos,
                QStringLiteral("Descricao"), QStringLiteral("Descricao"), 0, 2);
    rotuloAba(g, this, QStringLiteral("memTexto"), QStringLiteral("Texto"), 1, 0);
    auto* texto = new QPlainTextEdit(this);
    texto->setObjectName(QStringLiteral("memTexto"));
    texto->setMaximumHeight(90);
    db::bindMemo(texto, qryContato, QStringLiteral("Texto"));
    g->addWidget(texto, 1, 1, 1, 3);
    auto* ativo = new QCheckBox(QStringLiteral("Contato ativo"), this);
    ativo->setObjectName(QStringLiteral("chkContatoAtivo"));
    db::bindCheckBox(ativo, qryContato, QStringLiteral("Ativo"), 1, 0);
    g->addWidget(ativo, 2, 1);
    // The invoice box depends on the form's setting. The field itself does not: insereSobreFatura
    // writes Cpr_Ident even when the box was not built.
    if (cliente->exibePosFaturas()) {
        comboLookup(g, this, qryContato, QStringLiteral("cbxFaturaContato"), QStringLiteral("Fatura relacionada a este contato"),
                    QStringLiteral("Cpr_Ident"), m_faturas, QStringLiteral("Cpr_Ident"), QStringLiteral("Numero"), 3, 0);
        auto* limpa = new QPushButton(QStringLiteral("X"), this);
        limpa->setObjectName(QStringLiteral("btnLimpaFatura"));
        limpa->setFixedWidth(30);
        g->addWidget(limpa, 3, 2, Qt::AlignLeft);
        ui::conecta(limpa, &QPushButton::clicked, this, [this] {
            if (!aberta() || qryContato->isEmpty()) return;
            // The change needs the record in edit. It stays pending afterwards, so the link is
            // removed from the table only when the user saves.
            if (!qryContato->isEditing()) qryContato->edit();
            // A contact without an invoice is marked with -1 here, not with null.
            qryContato->setValue(QStringLiteral("Cpr_Ident"), -1);
        });
    }
    raiz->addLayout(g);
    auto* b = new QHBoxLayout;
    btnInserir = botao(b, "btnInserirHistorico", QStringLiteral("Inserir"), [this] { insere(); });
    btnGravar = botao(b, "btnGravarHistorico", QStringLiteral("Gravar"), [this] { grava(); });
    btnCancelar = botao(b, "btnCancelarHistorico", QStringLiteral("Cancelar"), [this] { cancela(); });
    btnApagar = botao(b, "btnApagarHistorico", QStringLiteral("Apagar"), [this] { apaga(); });
    // The four buttons from here on are not touched by estado; their handlers check the state
    // themselves and return quietly when nothing can be done.
    botao(b, "btnNovoPrazoHistorico", QStringLiteral("Novo prazo"), [this] { novoPrazo(); });
    botao(b, "btnNovaFT", QStringLiteral("Nova FT"), [this] { novaFichaTempo(); });
    botao(b, "btnNovoDebite", QStringLiteral("Novo Debite"), [this] { novoDebite(); });
    botao(b, "btnGEDHistorico", QStringLiteral("GED"), [this] { abreGED(); });
    b->addStretch(1);
    raiz->addLayout(b);
    // Connected after the buttons and the grid exist, because estado uses their pointers. The call
    // that follows sets the first state.
    connect(qryContato, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    ui_common::AplicaRegrasTela(this);
}

// The lookup lists are reopened before the contacts, so the boxes already have the client's
// invoices when a contact becomes current. Only the invoices and the contacts take the client as a
// parameter.
void AbaHistoricoCliente::abre()
{
    const db::Params p{{QStringLiteral("cliente"), codigoCliente()}};
    reabreLista(m_tipos, m_tipos->sql(), {});
    reabreLista(m_faturas, m_faturas->sql(), p);
    // The left join keeps contacts whose user is no longer registered; they merely show no name.
    // Newest first, and with equal times the higher id leads: of contacts 7 and 9 entered at the
    // same moment, 9 comes first.
    reabreLista(qryContato,
                QStringLiteral("SELECT C.*, S.Nome AS NomeUsuario FROM Rirod_Contato C LEFT JOIN Rirod_Sistema S ON S.Codigo = C.Usuario "
                               "WHERE C.Cliente = :cliente ORDER BY C.Data DESC, C.Id_Cont DESC"),
                p);
    estado();
}

// Tells the user when there is no client, but leaves quietly when the insertion right is refused.
// A closed list is opened first, since append needs an open record set.
void AbaHistoricoCliente::insere()
{
    if (!temCliente()) {
        ui::warning(kSemCliente);
        return;
    }
    if (!DireitoInserirAbaCliente(core::datamGer().instalacao(), formCliente()->modo())) return;
    if (!aberta()) abre();
    qryContato->append();
    if (auto* e = findChild<QDateTimeEdit*>(QStringLiteral("edtDataContato"))) e->setFocus();
}

// Starts a contact already linked to the given invoice. insere can return without inserting, so
// the state is tested before writing; otherwise the link could land on an existing contact.
void AbaHistoricoCliente::insereSobreFatura(const QVariant& cprIdent)
{
    insere();
    if (qryContato->state() == db::DataSetState::Insert && cprIdent.isValid())
        qryContato->setValue(QStringLiteral("Cpr_Ident"), cprIdent);
}

// Posts the pending contact and then reloads the list. The reload brings the joined user name and
// puts the contact in its place by date, neither of which the posted row has by itself.
void AbaHistoricoCliente::grava()
{
    if (!temCliente() || !aberta()) {
        ui::warning(kSemCliente);
        return;
    }
    if (!qryContato->isEditing()) return;
    core::GravaDataSet(*qryContato, QStringLiteral("Rirod_Contato"));
    abre();
}

// Drops the pending contact. In the other modes the list stays as it is; in ModoCRM the client's
// own pending edit is dropped too and the list is emptied.
void AbaHistoricoCliente::cancela()
{
    if (qryContato->isEditing()) qryContato->cancel();
    // The CRM view starts over for the next client.
    if (formCliente()->modo() == ModoCRM) {
        if (formCliente()->Tcliente->isEditing()) formCliente()->Tcliente->cancel();
        // Never true, the condition gives a list that is open but has no rows, with NomeUsuario
        // still present for the grid. As aberta() then holds, a following insere appends to this
        // empty list without loading the history first.
        reabreLista(qryContato, QStringLiteral("SELECT C.*, '' AS NomeUsuario FROM Rirod_Contato C WHERE 1 = 0"), {});
        estado();
    }
}

// The access right is tested before the question, so a user without it is not asked to confirm. A
// contact being edited has to be saved or cancelled before it can be deleted.
void AbaHistoricoCliente::apaga()
{
    if (!aberta() || qryContato->isEmpty() || qryContato->isEditing()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ClientesHistoricoApagar))) return;
    if (!ui::confirm(QStringLiteral("Deseja apagar?"))) return;
    core::ApagaDataSet(*qryContato);
}

// Needs only a client, not a contact: the deadline is tied to the client, and its last argument
// carries the client's code behind a prefix. For client 123 it is "CRM:123".
void AbaHistoricoCliente::novoPrazo()
{
    const QString codigo = codigoCliente();
    if (codigo.isEmpty()) return;
    core::requireService<core::AgendaPrazos>().IniciaExt(codigo, QString(), 0, -1, QString(), 0, QStringLiteral("inserir"),
                                                         QStringLiteral("CRM:") + codigo);
}

void AbaHistoricoCliente::novaFichaTempo() { lancamento(true); }
void AbaHistoricoCliente::novoDebite() { lancamento(false); }

// Starts a time sheet (ficha true) or an expense entry from the current contact. Contact and
// client data are gathered into a ClienteContato, MontaLancamentoContato turns that into the
// entry's values, and these go to the screen that is opened. The contact must be saved first,
// because the entry refers to it by id.
void AbaHistoricoCliente::lancamento(bool ficha)
{
    const QString codigo = codigoCliente();
    if (codigo.isEmpty() || !aberta() || qryContato->isEmpty() || qryContato->isEditing()) return;
    const int idCont = qryContato->value(QStringLiteral("Id_Cont")).toInt();
    // A null id reads as 0, so this also turns away a row that has no key yet.
    if (idCont <= 0) return;
    ClienteContato c;
    c.codigo = codigo;
    c.razao = valorCliente(QStringLiteral("Razao")).toString();
    c.status = valorCliente(QStringLiteral("Status")).toString();
    c.texto = qryContato->value(QStringLiteral("Texto")).toString();
    c.dataContato = qryContato->value(QStringLiteral("Data")).toDateTime().date();
    c.idContato = idCont;
    // The default client code from the settings table. A null value becomes an empty string, and
    // the trim removes padding before the code is used.
    const QString padrao =
        core::database().scalar(QStringLiteral("SELECT Cli_Padrao FROM Rirod_Default_")).toString().trimmed();
    // The entry takes its date from the server, so a wrong clock on the workstation does not
    // affect it.
    const LancamentoContato l =
        MontaLancamentoContato(c, core::AdvogadoDoUsuario(core::session().userCode), core::DataServidor().date(), padrao);
    // Filled by position, so the order has to follow the members of LancamentoDeContato. Both
    // callbacks below hold it by reference and must therefore run before this method returns.
    const ui_common::LancamentoDeContato e{QString(), l.texto, l.tipo, l.data, l.idContato, l.advogado, l.cliente};
    // A new screen only while its menu item is enabled; else the open one.
    if (ficha)
        abreTelaDoMenu<ui_common::TelaFichaContato>(QStringLiteral("FichasTempo1"), QStringLiteral("TForm_ficha"),
                                                    [&e](ui_common::TelaFichaContato& t) { t.iniciaPasta_ContCli(e); });
    else
        abreTelaDoMenu<ui_common::TelaDebiteContato>(QStringLiteral("N1Debites"), QStringLiteral("TForm_Debite"),
                                                     [&e](ui_common::TelaDebiteContato& t) { t.iniciaCont_Cli(e); });
}

// Documents hang on the contact's id together with the client's code, so a contact that is unsaved
// or still in edit opens nothing.
void AbaHistoricoCliente::abreGED()
{
    if (!aberta() || qryContato->isEmpty() || qryContato->isEditing()) return;
    const int id = qryContato->value(QStringLiteral("Id_Cont")).toInt();
    if (id <= 0 || codigoCliente().isEmpty()) return;
    ui_common::AbreGED(kTabelaGED, codigoCliente(), id);
}

// During an edit only "Gravar" and "Cancelar" are enabled, and the grid is locked so the current
// row cannot change under the fields. "Apagar" needs an open list with at least one row and no
// edit in progress.
void AbaHistoricoCliente::estado()
{
    const bool ativa = aberta();
    const bool editando = qryContato->isEditing();
    btnGravar->setEnabled(ativa && editando);
    btnCancelar->setEnabled(ativa && editando);
    btnApagar->setEnabled(ativa && !editando && !qryContato->isEmpty());
    grdContato->setEnabled(!editando);
}

// --- proposals ----------------------------------------------------------------------

AbaPropostasCliente::AbaPropostasCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsProposta"), QStringLiteral("Proposta"))
{
    qryPropostas = new db::RecordSet(this);
    qryPropostas->setObjectName(QStringLiteral("qryPropostas"));
    qryPropostas->setUpdateTable(QStringLiteral("Rirod_Propostas"), {QStringLiteral("Id_prop")});
    // These defaults already satisfy three of the fields that antesDeGravar demands. The client is
    // filled in there, which leaves the description for the user to type.
    qryPropostas->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("p_Versao"), 1);
        r.setValue(QStringLiteral("p_PrevisaoEntrega"), QDate::currentDate());
        r.setValue(QStringLiteral("P_Status"), QStringLiteral("Ativa"));
    };
    qryPropostas->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    // The five lookup lists are created before the combo boxes that use them and are gathered in
    // m_listas, so abre can reopen them in one loop.
    auto* subStatus = lista(this, QStringLiteral("SELECT Id, Descricao FROM Rirod_SubStatus_Proposta ORDER BY Descricao"));
    // Codes ending in a dot are left out: "1.2." is not offered, while "1.2" is.
    auto* identificadores = lista(this, QStringLiteral("SELECT Id, Descricao FROM Rirod_Ident_Proposta WHERE Status = 1 "
                                                       "AND Codigo NOT LIKE '%.' ORDER BY Descricao"));
    auto* usuarios = lista(this, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome"));
    // Percentual is not shown in the box. It is there for the handler that copies it to the
    // proposal when a type is chosen.
    auto* tipos = lista(this, QStringLiteral("SELECT Descricao, Percentual FROM Rirod_Tipo_Contato WHERE Tipo = 'Proposta' AND Status = 1 "
                                             "ORDER BY Descricao"));
    auto* unidades = lista(this, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    m_listas = {subStatus, identificadores, usuarios, tipos, unidades};

    auto* raiz = new QVBoxLayout(this);
    grdPropostas = new ui_common::Grid(this);
    grdPropostas->setObjectName(QStringLiteral("grdPropostas"));
    ui_common::bindGrid(grdPropostas, qryPropostas,
                        {{QStringLiteral("p_numero"), QStringLiteral("Número"), 100},
                         {QStringLiteral("P_Status"), QStringLiteral("Status"), 80},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 200},
                         {QStringLiteral("p_PrevisaoEntrega"), QStringLiteral("Entrega"), 80},
                         {QStringLiteral("Responsavel"), QStringLiteral("Responsável"), 90},
                         {QStringLiteral("Valor1"), QStringLiteral("Valor 1"), 90},
                         {QStringLiteral("Produto"), QStringLiteral("Produto"), 120},
                         {QStringLiteral("p_validade"), QStringLiteral("Validade"), 80}});
    grdPropostas->setStateProvider([this] { return qryPropostas->state(); });
    raiz->addWidget(grdPropostas, 1);

    auto* g = new QGridLayout;
    campoAba(g, this, qryPropostas, QStringLiteral("edtNumeroProposta"), QStringLiteral("Número :"), QStringLiteral("p_numero"), 0, 0);
    // The button sits in a panel of its own so that estado can show it only while a proposal is
    // being edited or inserted.
    pnlNumerar = new QWidget(this);
    pnlNumerar->setObjectName(QStringLiteral("pnlNumerar"));
    auto* ln = new QHBoxLayout(pnlNumerar);
    ln->setContentsMargins(0, 0, 0, 0);
    botao(ln, "btnNumerar", QStringLiteral("Numerar"), [this] { numera(); });
    g->addWidget(pnlNumerar, 0, 2);
    campoAba(g, this, qryPropostas, QStringLiteral("edtDescricaoProposta"), QStringLiteral("Descricão"), QStringLiteral("Descricao"), 1, 0, 3);
    rotuloAba(g, this, QStringLiteral("cbxStatusProposta"), QStringLiteral("Status"), 2, 0);
    auto* status = new QComboBox(this);
    status->setObjectName(QStringLiteral("cbxStatusProposta"));
    // The wording itself is what the record holds. fecha compares with and writes "Fechada" and
    // "Recusada", so those two texts must stay the same in both places.
    status->addItems({QStringLiteral("Ativa"), QStringLiteral("Recusada"), QStringLiteral("Fechada"), QStringLiteral("Desconhecido"),
                      QStringLiteral("Providencias"), QStringLiteral("A Retomar")});
    db::bindComboBox(status, qryPropostas, QStringLiteral("P_Status"));
    g->addWidget(status, 2, 1);
    comboLookup(g, this, qryPropostas, QStringLiteral("cbxSubStatus"), QStringLiteral("SubStatus"), QStringLiteral("Id_SubStatus"),
                subStatus, QStringLiteral("Id"), QStringLiteral("Descricao"), 2, 2);
    comboLookup(g, this, qryPropostas, QStringLiteral("cbxIdentProposta"), QStringLiteral("Identificador Proposta"),
                QStringLiteral("Id_Ident_Proposta"), identificadores, QStringLiteral("Id"), QStringLiteral("Descricao"), 3, 0);
    campoAba(g, this, qryPropostas, QStringLiteral("edtVersao"), QStringLiteral("Versão"), QStringLiteral("p_Versao"), 3, 2);
    campoData(g, this, qryPropostas, QStringLiteral("edtEntrega"), QStringLiteral("Entrega"), QStringLiteral("p_PrevisaoEntrega"), 4, 0, false);
    campoData(g, this, qryPropostas, QStringLiteral("edtFechamento"), QStringLiteral("Fechamento"), QStringLiteral("p_previsaofechamento"), 4, 2, false);
    campoData(g, this, qryPropostas, QStringLiteral("edtValidade"), QStringLiteral("D. Validade"), QStringLiteral("p_validade"), 5, 0, false);
    campoAba(g, this, qryPropostas, QStringLiteral("edtProbabilidade"), QStringLiteral("Probabilidade de Fechamento (%)"),
             QStringLiteral("p_propabilidade"), 5, 2);
    campoAba(g, this, qryPropostas, QStringLiteral("edtValor1"), QStringLiteral("Valor 1"), QStringLiteral("Valor1"), 6, 0);
    campoAba(g, this, qryPropostas, QStringLiteral("edtValor2"), QStringLiteral("Valor 2"), QStringLiteral("Valor2"), 6, 2);
    campoAba(g, this, qryPropostas, QStringLiteral("edtCondPag"), QStringLiteral("Cond. pag."), QStringLiteral("p_condicapag"), 7, 0);
    campoAba(g, this, qryPropostas, QStringLiteral("edtQuantidade"), QStringLiteral("Quant."), QStringLiteral("P_Quantidade"), 7, 2);
    comboLookup(g, this, qryPropostas, QStringLiteral("cbxVendedor"), QStringLiteral("Vendedor"), QStringLiteral("P_vendedor"), usuarios,
                QStringLiteral("Codigo"), QStringLiteral("Nome"), 8, 0);
    comboLookup(g, this, qryPropostas, QStringLiteral("cbxResponsavelProposta"), QStringLiteral("Responsável"), QStringLiteral("Responsavel"),
                usuarios, QStringLiteral("Codigo"), QStringLiteral("Nome"), 8, 2);
    campoAba(g, this, qryPropostas, QStringLiteral("edtProduto"), QStringLiteral("Produto"), QStringLiteral("Produto"), 9, 0);
    campoAba(g, this, qryPropostas, QStringLiteral("edtLideInterno"), QStringLiteral("Lide Interno"), QStringLiteral("Indicacao"), 9, 2);
    campoAba(g, this, qryPropostas, QStringLiteral("edtLideExterno"), QStringLiteral("Lide Externo"), QStringLiteral("P_LideExterno"), 10, 0);
    auto* setor = campoAba(g, this, qryPropostas, QStringLiteral("edtSetorProposta"), QStringLiteral("Setor de Custo"),
                           QStringLiteral("P_Setor"), 10, 2);
    // The code can be read here but not typed; it changes through the button beside it, which
    // calls escolheSetor.
    setor->setReadOnly(true);
    auto* bs = new QPushButton(QStringLiteral("..."), this);
    bs->setObjectName(QStringLiteral("btnSetorProposta"));
    bs->setFixedWidth(30);
    g->addWidget(bs, 10, 4);
    ui::conecta(bs, &QPushButton::clicked, this, [this] { escolheSetor(); });
    auto* tipo = comboLookup(g, this, qryPropostas, QStringLiteral("cbxTipoProposta"), QStringLiteral("Tipo"), QStringLiteral("P_Tipo"),
                             tipos, QStringLiteral("Descricao"), QStringLiteral("Descricao"), 11, 0);
    // The chosen type brings its percentage.
    ui::conecta(tipo, &QComboBox::activated, this, [this, tipos](int) {
        // The activated signal comes from a choice by the user, not from moving to another
        // proposal, so a percentage adjusted by hand survives browsing. Outside an edit there is
        // nothing to write to.
        if (!qryPropostas->isEditing()) return;
        // The search uses the type held by the record and not the text of the box, so the bound
        // box must have written its choice before this handler runs.
        const QVariant p = tipos->lookup(QStringLiteral("Descricao"), {qryPropostas->value(QStringLiteral("P_Tipo"))},
                                         QStringLiteral("Percentual"));
        // A type that is not found in the list empties the percentage, so the value of the type
        // chosen before does not remain.
        qryPropostas->setValue(QStringLiteral("P_Porcentagem"), p.isValid() ? p.toDouble() : QVariant());
    });
    campoAba(g, this, qryPropostas, QStringLiteral("edtPorcentagem"), QStringLiteral("(%)"), QStringLiteral("P_Porcentagem"), 11, 2);
    // Dropped down it offers the active units the user's rule allows; a
    // proposal of an inactive unit still shows its name.
    ui_common::restringeUnidadesAtivas(comboLookup(g, this, qryPropostas, QStringLiteral("cbxUnidadeProposta"), QStringLiteral("Unidade"),
                                                   QStringLiteral("P_Unidade"), unidades, QStringLiteral("Codigo"),
                                                   QStringLiteral("Descricao"), 12, 0));
    rotuloAba(g, this, QStringLiteral("memObsProposta"), QStringLiteral("Observações"), 13, 0);
    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(QStringLiteral("memObsProposta"));
    obs->setMaximumHeight(70);
    db::bindMemo(obs, qryPropostas, QStringLiteral("p_OBS"));
    g->addWidget(obs, 13, 1, 1, 3);
    raiz->addLayout(g);

    auto* b = new QHBoxLayout;
    botao(b, "btnInserirProposta", QStringLiteral("&Inserir"), [this] { insere(); });
    botao(b, "btnEditarProposta", QStringLiteral("&Editar"), [this] { edita(); });
    botao(b, "btnGravarProposta", QStringLiteral("&Gravar"), [this] { grava(); });
    botao(b, "btnCancelarProposta", QStringLiteral("&Cancelar"), [this] { cancela(); });
    botao(b, "btnApagarProposta", QStringLiteral("&Apagar"), [this] { apaga(); });
    botao(b, "btnGEDProposta", QStringLiteral("GED"), [this] { abreGED(); });
    botao(b, "btnFechada", QStringLiteral("Fechada"), [this] { fecha(true); });
    botao(b, "btnRecusada", QStringLiteral("Recusada"), [this] { fecha(false); });
    botao(b, "btnNovoPrazoProposta", QStringLiteral("Novo prazo"), [this] { novoPrazo(); });
    b->addStretch(1);
    raiz->addLayout(b);
    // Connected once the panel and the grid exist, since estado uses both pointers directly. The
    // buttons it finds by name.
    connect(qryPropostas, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    ui_common::AplicaRegrasTela(this);
}

void AbaPropostasCliente::abre()
{
    // None of these lists takes a parameter, so each simply runs its own SQL again. Doing so at
    // every opening picks up types, units or users registered since the last one.
    for (db::RecordSet* l : m_listas) reabreLista(l, l->sql(), {});
    reabreLista(qryPropostas, QStringLiteral("SELECT * FROM Rirod_Propostas WHERE Cliente = :cliente ORDER BY Id_prop"),
                {{QStringLiteral("cliente"), codigoCliente()}});
    estado();
}

// m_numerada starts out false for every new proposal: until "Numerar" is pressed, a number in the
// field counts as typed by the user, and grava will not replace it.
void AbaPropostasCliente::insere()
{
    if (!temCliente()) return;
    if (!aberta()) abre();
    m_numerada = false;
    qryPropostas->append();
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("edtNumeroProposta"))) e->setFocus();
}

// Clears m_numerada as well, because a number read from the table was not taken during this edit
// and must not be renumbered on saving.
void AbaPropostasCliente::edita()
{
    if (!aberta() || qryPropostas->isEmpty() || qryPropostas->isEditing()) return;
    m_numerada = false;
    qryPropostas->edit();
}

// Takes the next number while the proposal is still unsaved, so another user may store the same
// one first. m_numerada records where the number came from, and grava relies on it to take a fresh
// one. It is also the callback that grava hands over for that purpose.
void AbaPropostasCliente::numera()
{
    if (!qryPropostas->isEditing()) return;
    qryPropostas->setValue(QStringLiteral("p_numero"), NumeraProposta(core::database(), QDate::currentDate()));
    m_numerada = true;
}

// Saves the pending proposal. A new one gets its key first; SalvaRenumerando then posts it with
// two callbacks, one telling whether the number may be replaced and one that replaces it, and a
// third reports a failure. Posting runs antesDeGravar through the beforePost hook.
void AbaPropostasCliente::grava()
{
    if (!qryPropostas->isEditing()) return;
    // State and id are read before the save, because afterwards the record set is no longer in
    // insertion and may stand on another row.
    const bool novo = qryPropostas->state() == db::DataSetState::Insert;
    const QVariant id = qryPropostas->value(QStringLiteral("Id_prop"));
    if (novo) core::DefineChaveGravacao(*qryPropostas, QStringLiteral("Id_prop"));
    // A number taken meanwhile by another user: a number given by
    // "Numerar" is taken again; a typed one is refused.
    const bool gravou = core::SalvaRenumerando(
        *qryPropostas, QStringLiteral("Rirod_Propostas"), [this] { return m_numerada; }, [this] { numera(); },
        [this](const std::exception& e) {
            // Only a broken uniqueness rule gets the message about the number. Every other
            // failure, whether from the database or not, is reported with its own text.
            const auto* erro = dynamic_cast<const db::DbError*>(&e);
            if (erro && erro->kind() == db::ErrorKind::UniqueViolation)
                ui::error(QStringLiteral("ja existe proposta com este número."));
            else
                ui::reportException(this, e);
        });
    // The failure has already been shown, so Abort only stops the caller. m_numerada keeps its
    // value, and a second attempt can still renumber a number that came from "Numerar".
    if (!gravou) throw ui::Abort();
    m_numerada = false;
    // After a change the cursor returns to the same proposal. A new one is not searched for, as
    // its id was read before the key was assigned.
    if (!novo) qryPropostas->locate(QStringLiteral("Id_prop"), id);
}

void AbaPropostasCliente::cancela()
{
    if (!qryPropostas->isEditing()) return;
    // Has to be read before cancel, which puts the record set back into browsing.
    const bool edicao = qryPropostas->state() == db::DataSetState::Edit;
    qryPropostas->cancel();
    m_numerada = false;
    // After a dropped edit the rows are read again, which also shows what other users changed
    // meanwhile. A dropped insertion has no stored row to read again.
    if (edicao) qryPropostas->refresh();
}

// Deletes the current proposal after a confirmation. One being edited must be saved or cancelled
// first.
void AbaPropostasCliente::apaga()
{
    if (!aberta() || qryPropostas->isEmpty() || qryPropostas->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Tem certeza que deseja apagar este registro?"))) return;
    const db::RecordSet& r = *qryPropostas;
    // Written before the deletion because number, status and id are taken from the row that is
    // about to go.
    core::GravaSeg(QStringLiteral("Propostas"), QStringLiteral("Apagar"), r.value(QStringLiteral("p_numero")).toString(),
                   r.value(QStringLiteral("P_Status")).toString(), codigoCliente(), Currency(r.value(QStringLiteral("Id_prop")).toInt()));
    // Only database errors are turned into the message about linked records; anything else
    // continues to the caller.
    try {
        qryPropostas->deleteRecord();
    } catch (const db::DbError& e) {
        ui::error(QStringLiteral("Ocorreu um erro ao excluir o registro, talvez exista vínculo deste registro com outras tabelas !\rErro : ") +
                  e.text());
    }
}

// Closes (true) or refuses (false) the current proposal. Both are final here: once the status is
// "Fechada" or "Recusada", neither button changes it again. The new status, the remark and, for a
// closing, today's date are set in one edit and saved by grava.
void AbaPropostasCliente::fecha(bool fechada)
{
    if (!aberta() || qryPropostas->isEmpty() || qryPropostas->isEditing()) return;
    if (qryPropostas->value(QStringLiteral("Id_prop")).isNull()) return;
    // Trimmed because a column of fixed width may return the status padded with spaces, and the
    // comparison below would then miss it.
    const QString status = qryPropostas->value(QStringLiteral("P_Status")).toString().trimmed();
    if (status == QLatin1String("Fechada") || status == QLatin1String("Recusada")) {
        ui::error(fechada ? QStringLiteral("Não se pode fechar uma proposta já fechada ou recusada")
                          : QStringLiteral("Não se pode Recusar uma proposta já fechada ou recusada"));
        return;
    }
    if (!ui::confirm(fechada ? QStringLiteral("Parabéns. Confirma o fechamento desta proposta?")
                             : QStringLiteral("Confirma a Recusa desta proposta?")))
        return;
    qryPropostas->edit();
    qryPropostas->setValue(QStringLiteral("P_Status"), fechada ? QStringLiteral("Fechada") : QStringLiteral("Recusada"));
    // Only a closing replaces the planned closing date; a refusal leaves the planned date
    // standing.
    if (fechada) qryPropostas->setValue(QStringLiteral("p_previsaofechamento"), QDate::currentDate());
    // The present remarks are handed over along with the user and the time, so the new text is
    // built from them.
    qryPropostas->setValue(QStringLiteral("p_OBS"), ObservacaoFechamento(qryPropostas->value(QStringLiteral("p_OBS")).toString(), fechada,
                                                                         core::session().userCode, QDateTime::currentDateTime()));
    // Records the action under its own name. The save that follows passes through antesDeGravar in
    // edit state, which adds an "Alterar" entry, so one closing leaves two entries.
    core::GravaSeg(QStringLiteral("Propostas"), fechada ? QStringLiteral("Fechar") : QStringLiteral("Recusar"),
                   qryPropostas->value(QStringLiteral("p_numero")).toString(), qryPropostas->value(QStringLiteral("P_Status")).toString(),
                   codigoCliente(), Currency(qryPropostas->value(QStringLiteral("Id_prop")).toInt()));
    grava();
}

// The id must be above zero, which a row without a key is not, since a null reads as 0.
void AbaPropostasCliente::abreGED()
{
    if (!aberta() || qryPropostas->isEmpty() || codigoCliente().isEmpty()) return;
    const int id = qryPropostas->value(QStringLiteral("Id_prop")).toInt();
    if (id <= 0) return;
    ui_common::AbreGED(QStringLiteral("Propostas"), codigoCliente(), id);
}

// Opens a new deadline for the client with the proposal's salesperson, and ties it to the proposal
// by number and not by id. Proposal number 15 gives the reference "PROP:15".
void AbaPropostasCliente::novoPrazo()
{
    if (!aberta() || qryPropostas->isEmpty() || codigoCliente().isEmpty()) return;
    core::requireService<core::AgendaPrazos>().IniciaExt(codigoCliente(), qryPropostas->value(QStringLiteral("P_vendedor")).toString(), 0, -1,
                                                         QString(), 0, QStringLiteral("inserir"),
                                                         QStringLiteral("PROP:") + qryPropostas->value(QStringLiteral("p_numero")).toString());
}

// Lets the user pick the cost sector. An existing proposal is put into edit first, so the choice
// stays pending until it is saved; a proposal being inserted is ready for it, but uses a different
// pick routine.
void AbaPropostasCliente::escolheSetor()
{
    if (!aberta()) return;
    const bool inserindo = qryPropostas->state() == db::DataSetState::Insert;
    if (!inserindo) {
        if (qryPropostas->isEmpty()) return;
        if (!qryPropostas->isEditing()) qryPropostas->edit();
    }
    const QString atual = qryPropostas->value(QStringLiteral("P_Setor")).toString();
    const QString escolhido = ui_common::escolheCodigo(inserindo ? QStringLiteral("IniciaSetMerrow") : QStringLiteral("IniciaSet"), atual);
    // Choosing the sector already stored writes nothing. The focus then moves on to the type, the
    // next field of the form, in either case.
    if (escolhido != atual) qryPropostas->setValue(QStringLiteral("P_Setor"), escolhido);
    if (auto* c = findChild<QComboBox*>(QStringLiteral("cbxTipoProposta"))) c->setFocus();
}

// Runs before each post and stops it with Abort when a check fails. The client's code is written
// first because it is one of the required fields. The fixed fields are checked next, then those of
// VerificaCamposObrigatorios, then the number of a new proposal; the log entry comes last, so a
// refused proposal leaves none.
void AbaPropostasCliente::antesDeGravar(db::RecordSet& r)
{
    r.setValue(QStringLiteral("Cliente"), codigoCliente());
    // A required field: its column, the name shown to the user as UTF-8 text, and the object name
    // of the control that receives the focus.
    struct Obrigatorio {
        const char* campo;
        const char* nome;
        const char* controle;
    };
    static const Obrigatorio obrigatorios[] = {{"Cliente", "Cliente", ""},
                                               {"Descricao", "Descricão", "edtDescricaoProposta"},
                                               {"P_Status", "Status", "cbxStatusProposta"},
                                               {"p_Versao", "Versão", "edtVersao"},
                                               {"p_PrevisaoEntrega", "Entrega", "edtEntrega"}};
    for (const Obrigatorio& o : obrigatorios) {
        const QVariant v = r.value(QLatin1String(o.campo));
        // A value made only of spaces counts as missing, so a description of three blanks is
        // refused like an empty one. Checking stops at the first missing field, and the user sees
        // one warning at a time.
        if (v.isNull() || v.toString().trimmed().isEmpty()) {
            ui::warning(QStringLiteral("O campo ") + QString::fromUtf8(o.nome) + QStringLiteral(" é obrigatório. Favor verificar."));
            if (QWidget* w = findChild<QWidget*>(QLatin1String(o.controle))) w->setFocus();
            throw ui::Abort();
        }
    }
    if (!ui_common::VerificaCamposObrigatorios(this, qryPropostas, QStringLiteral("Propostas"))) throw ui::Abort();
    const QString numero = r.value(QStringLiteral("p_numero")).toString().trimmed();
    // For a new proposal grava has called DefineChaveGravacao before this hook runs, so the log
    // can refer to the row being inserted.
    const Currency id(r.value(QStringLiteral("Id_prop")).toInt());
    // A changed proposal is logged and done; the lookup of the number below applies to new
    // proposals only.
    if (r.state() == db::DataSetState::Edit) {
        core::GravaSeg(QStringLiteral("Propostas"), QStringLiteral("Alterar"), numero, r.value(QStringLiteral("P_Status")).toString(),
                       codigoCliente(), id);
        return;
    }
    // A proposal may be saved without a number. One given by "Numerar" is not refused here even if
    // it has been taken meanwhile, because that would stop the post before SalvaRenumerando could
    // fetch another. Only a typed number that is in use ends the save.
    if (!numero.isEmpty() && !m_numerada && NumeroPropostaEmUso(core::database(), numero, QVariant())) {
        ui::error(QStringLiteral("ja existe proposta com este número."));
        throw ui::Abort();
    }
    core::GravaSeg(QStringLiteral("Propostas"), QStringLiteral("Inserir"), numero, r.value(QStringLiteral("P_Status")).toString(),
                   codigoCliente(), id);
}

// Sets buttons, number panel and grid from the state of the record set. The buttons are found by
// object name, and a name that is not found is skipped.
void AbaPropostasCliente::estado()
{
    const db::DataSetState s = qryPropostas->state();
    const bool ativa = aberta();
    const auto liga = [this](const char* nome, bool on) {
        if (auto* b = findChild<QPushButton*>(QLatin1String(nome))) b->setEnabled(on);
    };
    const bool navega = ativa && s == db::DataSetState::Browse;
    const bool edita = s == db::DataSetState::Edit;
    const bool insere = s == db::DataSetState::Insert;
    // With an open list this is off while a new proposal is being inserted, but stays on during an
    // edit. With a closed list it is on as well, since insere opens the list.
    liga("btnInserirProposta", !ativa || navega || edita);
    liga("btnEditarProposta", navega);
    liga("btnApagarProposta", navega);
    liga("btnGravarProposta", edita || insere);
    liga("btnCancelarProposta", edita || insere);
    // These stay enabled while the list is closed, when their handlers simply return. During an
    // edit or insertion they are off, so they act on a saved proposal.
    for (const char* n : {"btnGEDProposta", "btnFechada", "btnRecusada", "btnNovoPrazoProposta"}) liga(n, !ativa || navega);
    // Numbers can be taken only during an edit or insertion, which is also what numera tests. The
    // grid is locked for the same time to keep the row in place.
    pnlNumerar->setVisible(edita || insere);
    grdPropostas->setEnabled(!(edita || insere));
}

// --- deadlines ----------------------------------------------------------------------

AbaPrazosCliente::AbaPrazosCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsPrazos"), QStringLiteral("Prazos"))
{
    qryPrazos = new db::RecordSet(this);
    qryPrazos->setObjectName(QStringLiteral("qryPrazos"));
    // The list only displays; a deadline is changed in the window that abrePrazo opens.
    qryPrazos->setReadOnly(true);
    auto* raiz = new QVBoxLayout(this);
    auto* b = new QHBoxLayout;
    // Loads the list, or loads it again to show changes made since, for example in a deadline
    // opened from here.
    botao(b, "btnVisualizarPrazos", QStringLiteral("&Visualizar prazos"), [this] {
        if (temCliente()) abre();
    });
    botao(b, "btnAbrePrazo", QStringLiteral("Abrir prazo"), [this] { abrePrazo(); });
    b->addStretch(1);
    raiz->addLayout(b);
    grdPrazos = new ui_common::Grid(this);
    grdPrazos->setObjectName(QStringLiteral("grdPrazos"));
    ui_common::bindGrid(grdPrazos, qryPrazos,
                        {{QStringLiteral("Pasta"), QStringLiteral("Pasta"), 90},
                         {QStringLiteral("Ident"), QStringLiteral("Num. "), 70},
                         {QStringLiteral("Data_Prazo"), QStringLiteral("Prazo"), 110},
                         {QStringLiteral("StatusTexto"), QStringLiteral("Status"), 60},
                         {QStringLiteral("tipoos"), QStringLiteral("Tipo"), 80},
                         {QStringLiteral("Ag_Prioridade"), QStringLiteral("Prior."), 50},
                         {QStringLiteral("Cumprimento"), QStringLiteral("Cumprimento"), 90},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 300}});
    // Fulfilled deadlines on silver.
    auto* pintor = new PintorLinhasCliente(grdPrazos, [this](int linha) -> std::optional<ui_common::CellColours> {
        if (qryPrazos->valueAt(linha, QStringLiteral("Status")).toInt() == 1)
            return ui_common::CellColours{QColor(0xc0, 0xc0, 0xc0), QColor(Qt::black)};
        return std::nullopt;
    });
    // The button of the column "Num. " opens its deadline.
    pintor->setBotao(QStringLiteral("Ident"), [this] { abrePrazo(); });
    grdPrazos->view()->setItemDelegate(pintor);
    connect(grdPrazos->view(), &QAbstractItemView::doubleClicked, this, [this] { ui::executa(this, [this] { abrePrazo(); }); });
    raiz->addWidget(grdPrazos, 1);
    ui_common::AplicaRegrasTela(this);
}

void AbaPrazosCliente::abre()
{
    // The texts are worked out in SQL. Status 1 shows "Inativo" and "Cumprido", and status 2 shows
    // "Ativo" and "A Conf.". Status 0 shows "Ativo" with the text of Ag_StatusExecucao, except
    // that "Criado" leaves the column blank. The plain Status stays in the query because the
    // painter above reads it, and Obs is cut to its first 8000 characters.
    reabreLista(qryPrazos,
                QStringLiteral("SELECT Pasta, Ident, Data_Prazo, Status, "
                               "CASE WHEN Status = 1 THEN 'Inativo' ELSE 'Ativo' END AS StatusTexto, CASE WHEN Ag_EOS = 1 THEN 'Prov./OS' ELSE '' END AS tipoos, Ag_Prioridade, "
                               "CASE WHEN Status = 1 THEN 'Cumprido' WHEN Status = 2 THEN 'A Conf.' "
                               "WHEN Status = 0 AND COALESCE(Ag_StatusExecucao, '') <> 'Criado' THEN Ag_StatusExecucao ELSE '' END "
                               "AS Cumprimento, SUBSTR(Obs, 1, 8000) AS Descricao "
                               "FROM Rirod_Agenda_table WHERE P_Cliente = :cliente AND AG_tipo = 0 ORDER BY Data_Prazo DESC"),
                {{QStringLiteral("cliente"), codigoCliente()}});
}

// Opens the deadline of the current row by its Ident. Both calls pass the same arguments apart
// from that number's row, so the parameter decides only whether the service is asked for a new
// window.
void AbaPrazosCliente::abrePrazo()
{
    if (!aberta() || qryPrazos->isEmpty()) return;
    const int ident = qryPrazos->value(QStringLiteral("Ident")).toInt();
    core::AgendaPrazos& agenda = core::requireService<core::AgendaPrazos>();
    // With several deadline windows allowed, each deadline opens its own.
    if (core::datamGer().LeParametroLogico(QStringLiteral("PermiteVariosPrazos")))
        agenda.IniciaExtNovaJanela(QString(), QString(), 0, -1, QString(), ident, QStringLiteral("prazoPasta"), QString());
    else
        agenda.IniciaExt(QString(), QString(), 0, -1, QString(), ident, QStringLiteral("prazoPasta"), QString());
}

} // namespace lavrix::registries
