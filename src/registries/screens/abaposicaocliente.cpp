#include "registries/screens/abaposicaocliente.h"

#include "registries/rules/ajusteregistros.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/screens/abacrmcliente.h"
#include "registries/screens/tform_cliente.h"
#include "ui_common/listarestrita.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telaslancamentocliente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// Shows a sub-tab of the client registry by its page.
void mostraPagina(TForm_cliente* t, QWidget* pagina)
{
    for (QTabWidget* pc : t->findChildren<QTabWidget*>()) {
        const int i = pc->indexOf(pagina);
        if (i < 0) continue;
        if (pc != t->PageControl1) t->PageControl1->setCurrentWidget(pc->parentWidget());
        pc->setCurrentIndex(i);
    }
}

} // namespace

// --- billing position ---------------------------------------------------------------

AbaPosicaoFatura::AbaPosicaoFatura(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsPosicaoFatura"), QStringLiteral("Posição de Fatura"))
{
    m_ulmoSP = AjusteDosRegistros(core::datamGer().instalacao()).posicaoFaturaPorDocumento;
    qryPosicao = new db::RecordSet(this);
    qryPosicao->setObjectName(QStringLiteral("qryPosicao"));
    qryPosicao->setReadOnly(true);
    qryPosicao->addCalculatedField(QStringLiteral("Situacao"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return SituacaoPosicaoFatura(r.value(QStringLiteral("Status")).toInt(), r.value(QStringLiteral("Dt_Vencim")).toDate(),
                                     QDate::currentDate())
            .texto;
    });
    auto* raiz = new QVBoxLayout(this);
    auto* b = new QHBoxLayout;
    botao(b, "btnProcurarPosicao", QStringLiteral("&Procurar"), [this] { abre(); });
    botao(b, "btnAbreDocumento", QStringLiteral("Abrir fatura"), [this] { abreDocumento(); });
    botao(b, "btnAbreNota", QStringLiteral("Abrir nota fiscal"), [this] { abreNota(); });
    botao(b, "btnInserirCRM", QStringLiteral("Inserir CRM"), [this] { insereCRM(); });
    b->addStretch(1);
    raiz->addLayout(b);
    grdPosicao = new ui_common::Grid(this);
    grdPosicao->setObjectName(QStringLiteral("grdPosicao"));
    ui_common::bindGrid(grdPosicao, qryPosicao,
                        {{QStringLiteral("Numero"), QStringLiteral("Número"), 120},
                         {QStringLiteral("Dt_Vencim"), QStringLiteral("Vencimento"), 80},
                         {QStringLiteral("Dt_Baixa"), QStringLiteral("Baixa"), 80},
                         {QStringLiteral("Valor"), QStringLiteral("Valor"), 90},
                         {QStringLiteral("Pago"), QStringLiteral("Pago"), 90},
                         {QStringLiteral("ValorAtual"), QStringLiteral("Valor Atual"), 90},
                         {QStringLiteral("Situacao"), QStringLiteral("Status"), 80},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 160},
                         {QStringLiteral("Moeda"), QStringLiteral("Moeda"), 50},
                         {QStringLiteral("NumNF"), QStringLiteral("Nota Fiscal"), 80},
                         {QStringLiteral("Cpr_Ident"), QStringLiteral("Id"), 60}});
    grdPosicao->setColumnVisible(grdPosicao->columnByField(QStringLiteral("Cpr_Ident")), false);
    for (const char* c : {"Valor", "Pago", "ValorAtual"})
        grdPosicao->updateColumn(grdPosicao->columnByField(QLatin1String(c)), [](ui_common::GridColumn& col) {
            col.mask = QStringLiteral("#,##0.00");
            col.alignment = QStringLiteral("D");
        });
    grdPosicao->view()->setItemDelegate(new PintorLinhasCliente(grdPosicao, [this](int linha) -> std::optional<ui_common::CellColours> {
        const SituacaoFatura s = SituacaoPosicaoFatura(qryPosicao->valueAt(linha, QStringLiteral("Status")).toInt(),
                                                       qryPosicao->valueAt(linha, QStringLiteral("Dt_Vencim")).toDate(),
                                                       QDate::currentDate());
        return ui_common::CellColours{QColor(Qt::white), s.cor};
    }));
    raiz->addWidget(grdPosicao, 1);
    // Showing "CRM" while browsing brings the position up to date.
    connect(cliente->PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (formCliente()->PageControl1->currentWidget() == formCliente()->tbsCRM && !clienteEditando() && temCliente())
            ui::executa(this, [this] { abre(); });
    });
    ui_common::AplicaRegrasTela(this);
}

void AbaPosicaoFatura::abre()
{
    const QString codigo = codigoCliente();
    if (codigo.isEmpty()) return;
    const bool liberada = m_ulmoSP && core::datamGer().LeParametroLogico(QStringLiteral("ListaFaturaLiberadaBaixa"));
    reabreLista(qryPosicao, ComandoPosicaoFatura(m_ulmoSP, liberada), {{QStringLiteral("cliente"), codigo}});
    qryPosicao->first();
}

void AbaPosicaoFatura::clienteMudou()
{
    if (aberta() || m_ulmoSP) abre();
}

void AbaPosicaoFatura::abreDocumento()
{
    if (!aberta() || qryPosicao->isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ClientesPosicaoDocumento))) return;
    const auto [tipo, numero] = DocumentoPosicaoFatura(qryPosicao->value(QStringLiteral("Numero")).toString());
    ui_common::TelaCprDocumento* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, tela);
    if (!w) return;
    tela->ProcuraDocumento(82, tipo, numero);
    w->show();
}

void AbaPosicaoFatura::abreNota()
{
    if (!aberta() || qryPosicao->isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ClientesPosicaoNota))) return;
    const QString nota = qryPosicao->value(QStringLiteral("NumNF")).toString().trimmed();
    if (nota.isEmpty()) {
        ui::information(QStringLiteral("Não há nota fiscal vinculada a essa fatura."));
        return;
    }
    ui_common::TelaNotafBusca* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_Notaf"), nullptr, tela);
    if (!w) return;
    tela->ProcuraNota(nota);
    w->show();
}

void AbaPosicaoFatura::insereCRM()
{
    if (!temCliente()) return;
    auto* historico = formCliente()->findChild<AbaHistoricoCliente*>();
    if (!historico) return;
    const QVariant cpr = aberta() && !qryPosicao->isEmpty() ? qryPosicao->value(QStringLiteral("Cpr_Ident")) : QVariant();
    mostraPagina(formCliente(), historico);
    historico->insereSobreFatura(cpr);
}

// --- products -----------------------------------------------------------------------

AbaProdutosCliente::AbaProdutosCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsProdutos"), QStringLiteral("Produtos"))
{
    qryProdutos = new db::RecordSet(this);
    qryProdutos->setObjectName(QStringLiteral("qryProdutos"));
    qryProdutos->setReadOnly(true);
    auto* raiz = new QVBoxLayout(this);
    grdProdutos = new ui_common::Grid(this);
    grdProdutos->setObjectName(QStringLiteral("grdProdutos"));
    ui_common::bindGrid(grdProdutos, qryProdutos,
                        {{QStringLiteral("codigo_produto"), QStringLiteral("Código"), 120},
                         {QStringLiteral("descricao"), QStringLiteral("Descrição"), 320}});
    raiz->addWidget(grdProdutos, 1);
    auto* b = new QHBoxLayout;
    botao(b, "btnAdicionarProduto", QStringLiteral("Adicionar Produto"), [this] { adiciona(); });
    botao(b, "btnRemoverProduto", QStringLiteral("Remover Produto"), [this] { remove(); });
    b->addStretch(1);
    raiz->addLayout(b);
    ui_common::AplicaRegrasTela(this);
}

void AbaProdutosCliente::abre()
{
    reabreLista(qryProdutos,
                QStringLiteral("SELECT P.id_produto, P.codigo_produto, P.descricao FROM Rirod_Produto_Cliente C "
                               "JOIN rirod_produto P ON P.id_produto = C.id_produto WHERE C.codigo_cliente = :cliente "
                               "ORDER BY P.codigo_produto"),
                {{QStringLiteral("cliente"), codigoCliente()}});
}

void AbaProdutosCliente::adiciona()
{
    if (!temCliente()) return;
    if (formCliente()->Tcliente->state() == db::DataSetState::Insert || codigoCliente().isEmpty()) {
        ui::warning(QStringLiteral("Favor salvar o cliente antes de incluir um produto."));
        return;
    }
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("IniciaProduto"), QString()).trimmed();
    bool ok = false;
    const int id = escolhido.toInt(&ok);
    if (escolhido.isEmpty() || !ok) return;
    VinculaProdutoCliente(core::database(), id, codigoCliente());
    abre();
}

void AbaProdutosCliente::remove()
{
    if (!temCliente() || !aberta() || qryProdutos->isEmpty()) return;
    if (qryProdutos->value(QStringLiteral("codigo_produto")).toString().trimmed().isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o produto da lista ?"), QStringLiteral("** ATENÇÃO **"),
                     ui::PromptKind::Warning))
        return;
    core::database().exec(QStringLiteral("DELETE FROM Rirod_Produto_Cliente WHERE id_produto = :p AND codigo_cliente = :c"),
                          {{QStringLiteral("p"), qryProdutos->value(QStringLiteral("id_produto")).toInt()},
                           {QStringLiteral("c"), codigoCliente()}});
    abre();
}

// --- profile rules ------------------------------------------------------------------

AbaPerfilRegrasCliente::AbaPerfilRegrasCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsPerfilRegras"), QStringLiteral("Perfil - Regras"))
{
    qryRegras = new db::RecordSet(this);
    qryRegras->setObjectName(QStringLiteral("qryRegras"));
    qryRegras->setReadOnly(true);
    qryRegrasCliente = new db::RecordSet(this);
    qryRegrasCliente->setObjectName(QStringLiteral("qryRegrasCliente"));
    qryRegrasCliente->setReadOnly(true);
    auto* raiz = new QHBoxLayout(this);
    const auto grade = [this, raiz](ui_common::Grid*& g, const char* nome, db::RecordSet* rs, const QString& titulo) {
        auto* col = new QVBoxLayout;
        auto* l = new QLabel(titulo, this);
        col->addWidget(l);
        g = new ui_common::Grid(this);
        g->setObjectName(QLatin1String(nome));
        ui_common::bindGrid(g, rs,
                            {{QStringLiteral("codigo"), QStringLiteral("Código"), 100}, {QStringLiteral("descricao"), QStringLiteral("Descrição"), 220}});
        g->setMultiSelect(true);
        col->addWidget(g, 1);
        raiz->addLayout(col, 1);
    };
    grade(grdRegras, "grdRegras", qryRegras, QStringLiteral("Regras"));
    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    botao(meio, "btnAdicionarRegra", QStringLiteral(">>"), [this] { adiciona(); })->setToolTip(QStringLiteral("Incluir o cliente nas regras selecionadas"));
    botao(meio, "btnRemoverRegra", QStringLiteral("<<"), [this] { remove(); })->setToolTip(QStringLiteral("Retirar o cliente das regras selecionadas"));
    meio->addStretch(1);
    raiz->addLayout(meio);
    grade(grdRegrasCliente, "grdRegrasCliente", qryRegrasCliente, QStringLiteral("Regras do cliente"));
    ui_common::AplicaRegrasTela(this);
}

void AbaPerfilRegrasCliente::abre()
{
    reabreLista(qryRegras, QStringLiteral("SELECT id, codigo, descricao FROM Rirod_Perfil_Regra WHERE inativo = 0 ORDER BY descricao"), {});
    reabreLista(qryRegrasCliente,
                QStringLiteral("SELECT R.id, R.codigo, R.descricao FROM Rirod_Perfil_Regra R "
                               "JOIN Rirod_Perfil_Regra_Cliente C ON C.id_perfil_regra = R.id WHERE C.id_cliente = :id "
                               "ORDER BY R.descricao"),
                {{QStringLiteral("id"), idCliente().isNull() ? -1 : idCliente().toLongLong()}});
}

void AbaPerfilRegrasCliente::adiciona()
{
    if (!temCliente() || idCliente().isNull()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ClientesPerfilRegras))) return;
    if (!aberta()) abre();
    const int id = idCliente().toInt();
    for (int linha : ui_common::linhasSelecionadas(grdRegras)) {
        const int regra = qryRegras->valueAt(linha, QStringLiteral("id")).toInt();
        if (!core::InsereClientePerfilRegra(regra, id)) continue;
        core::GravaSeg(QStringLiteral("Rirod_Perfil_Regra_Cliente"), QStringLiteral("Inserir"),
                       qryRegras->valueAt(linha, QStringLiteral("codigo")).toString(), QString::number(id), codigoCliente(), Currency(regra));
    }
    abre();
}

void AbaPerfilRegrasCliente::remove()
{
    if (!temCliente() || idCliente().isNull()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ClientesPerfilRegras))) return;
    if (!aberta()) abre();
    const int id = idCliente().toInt();
    for (int linha : ui_common::linhasSelecionadas(grdRegrasCliente)) {
        const int regra = qryRegrasCliente->valueAt(linha, QStringLiteral("id")).toInt();
        if (!core::ExcluiClientePerfilRegra(regra, id)) continue;
        core::GravaSeg(QStringLiteral("Rirod_Perfil_Regra_Cliente"), QStringLiteral("Apagar"),
                       qryRegrasCliente->valueAt(linha, QStringLiteral("codigo")).toString(), QString::number(id), codigoCliente(),
                       Currency(regra));
    }
    abre();
}

// --- lawyer and cost-sector links ---------------------------------------------------

AbaSetorAdvCliente::AbaSetorAdvCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsSetorAdv"), QStringLiteral("Advogado/ Setor de Custo"))
{
    qryVinculos = new db::RecordSet(this);
    qryVinculos->setObjectName(QStringLiteral("qryVinculos"));
    qryVinculos->setUpdateTable(QStringLiteral("Rirod_CliSetorAdv"), {QStringLiteral("Id")});
    qryVinculos->onNewRecord = [this](db::RecordSet& r) { r.setValue(QStringLiteral("Id_Cliente"), idCliente()); };
    qryVinculos->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    qryVinculos->beforeDelete = [](db::RecordSet& r) {
        const QVariant setor = r.value(QStringLiteral("Id_Setor"));
        core::GravaSeg(QStringLiteral("Rirod_CliSetorAdv"), QStringLiteral("Apagar"), QStringLiteral("Field:IdSetor"), setor.toString(),
                       r.value(QStringLiteral("SetorDescricao")).toString(), Currency(setor.toInt()));
    };
    const QString perfil = core::datamGer().instalacao();
    const bool filtra = core::database().scalar(QStringLiteral("SELECT filtra_correspondente FROM Rirod_Default_")).toInt() == 1;
    // The lists hold inactive entries too, so that an old link still shows
    // its names; dropped down the combos offer only the active ones.
    QString escritorios = QStringLiteral("SELECT Codigo, Nome, Status FROM Rirod_Advogado WHERE VisualizarCorrespPasta = 1");
    if (const char* grupo = AjusteDosRegistros(perfil).grupoEscritorios)
        escritorios += QStringLiteral(" AND GrupoAdv = '%1'").arg(QLatin1String(grupo));
    else if (filtra) escritorios += QStringLiteral(" AND Correspondente = 1");
    auto* setores = lista(this, QStringLiteral("SELECT Id, Codigo, Descricao, Ativo FROM Rirod_Setor ORDER BY Descricao"));
    auto* advogados = lista(this, QStringLiteral("SELECT Codigo, Nome, Status FROM Rirod_Advogado ORDER BY Nome"));
    auto* socios = lista(this, QStringLiteral("SELECT A.Codigo, A.Nome, A.Status FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                                              "WHERE COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"));
    auto* escritorio = lista(this, escritorios + QStringLiteral(" ORDER BY Nome"));
    m_listas = {setores, advogados, socios, escritorio};

    auto* raiz = new QVBoxLayout(this);
    grdVinculos = new ui_common::Grid(this);
    grdVinculos->setObjectName(QStringLiteral("grdVinculos"));
    ui_common::bindGrid(grdVinculos, qryVinculos,
                        {{QStringLiteral("SetorDescricao"), QStringLiteral("Setor"), 180},
                         {QStringLiteral("Cod_Advogado"), QStringLiteral("Advogado"), 110},
                         {QStringLiteral("Cod_Socio"), QStringLiteral("Advogado Sócio"), 110},
                         {QStringLiteral("Cod_Escritorio"), QStringLiteral("Escritório resp / correspondente"), 180}});
    grdVinculos->setStateProvider([this] { return qryVinculos->state(); });
    raiz->addWidget(grdVinculos, 1);
    auto* g = new QGridLayout;
    struct Combo {
        const char* nome;
        const char* rotulo;
        const char* campo;
        db::RecordSet* lista;
        const char* chave;
        const char* limpa;
    };
    const Combo combos[] = {{"cbxSetorVinculo", "Setor", "Id_Setor", setores, "Id", "btnLimpaSetorVinculo"},
                            {"cbxAdvogadoVinculo", "Advogado", "Cod_Advogado", advogados, "Codigo", "btnLimpaAdvogadoVinculo"},
                            {"cbxSocioVinculo", "Advogado Sócio", "Cod_Socio", socios, "Codigo", "btnLimpaSocioVinculo"},
                            {"cbxEscritorioVinculo", "Escritório resp / correspondente", "Cod_Escritorio", escritorio, "Codigo",
                             "btnLimpaEscritorioVinculo"}};
    int linha = 0;
    for (const Combo& c : combos) {
        QLabel* l = rotuloAba(g, this, QLatin1String(c.nome), QString::fromUtf8(c.rotulo), linha, 0);
        auto* cb = new ui_common::ListaRestrita(this);
        cb->setObjectName(QLatin1String(c.nome));
        db::RecordSet* itens = c.lista;
        const QString chave = QLatin1String(c.chave);
        const bool setor = itens == setores;
        auto ativas = std::make_shared<QStringList>();
        cb->setPreparo([itens, chave, setor, ativas] {
            ativas->clear();
            for (int i = 0; i < itens->recordCount(); ++i) {
                const bool ativa = setor ? itens->valueAt(i, QStringLiteral("Ativo")).toInt() != 0
                                         : itens->valueAt(i, QStringLiteral("Status")).toString() == QLatin1String("Ativo");
                if (ativa) *ativas << itens->valueAt(i, chave).toString();
            }
        });
        cb->setFiltro([cb, ativas](int linha) {
            const QVariant k = cb->itemData(linha);
            return k.isNull() || ativas->contains(k.toString());
        });
        l->setBuddy(cb);
        g->addWidget(cb, linha, 1);
        db::bindLookupCombo(cb, qryVinculos, QLatin1String(c.campo), c.lista, QLatin1String(c.chave),
                            c.lista == setores ? QStringLiteral("Descricao") : QStringLiteral("Nome"));
        auto* limpa = new QPushButton(QStringLiteral("X"), this);
        limpa->setObjectName(QLatin1String(c.limpa));
        limpa->setFixedWidth(30);
        g->addWidget(limpa, linha, 3);
        const QString campo = QLatin1String(c.campo);
        ui::conecta(limpa, &QPushButton::clicked, this, [this, campo] {
            if (qryVinculos->isEditing()) qryVinculos->setValue(campo, QVariant());
        });
        if (c.lista == setores) {
            cbxSetor = cb;
            auto* procura = new QPushButton(QStringLiteral("..."), this);
            procura->setObjectName(QStringLiteral("btnProcuraSetorVinculo"));
            procura->setToolTip(QStringLiteral("Procura no Arquivo"));
            procura->setFixedWidth(30);
            g->addWidget(procura, linha, 2);
            ui::conecta(procura, &QPushButton::clicked, this, [this] { escolheSetor(); });
        }
        ++linha;
    }
    g->setColumnStretch(1, 1);
    raiz->addLayout(g);
    auto* b = new QHBoxLayout;
    botao(b, "btnInserirVinculo", QStringLiteral("Inserir"), [this] { insere(); });
    botao(b, "btnEditarVinculo", QStringLiteral("&Editar"), [this] { edita(); });
    botao(b, "btnGravarVinculo", QStringLiteral("Gravar"), [this] { grava(); });
    botao(b, "btnCancelarVinculo", QStringLiteral("Cancelar"), [this] { cancela(); });
    botao(b, "btnApagarVinculo", QStringLiteral("Apagar"), [this] { apaga(); });
    b->addStretch(1);
    raiz->addLayout(b);
    connect(qryVinculos, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    ui_common::AplicaRegrasTela(this);
}

void AbaSetorAdvCliente::abre()
{
    for (db::RecordSet* l : m_listas) abreLista(l);
    reabreLista(qryVinculos,
                QStringLiteral("SELECT A.*, S.Descricao AS SetorDescricao FROM Rirod_CliSetorAdv A LEFT JOIN Rirod_Setor S ON S.Id = A.Id_Setor "
                               "WHERE A.Id_Cliente = :id ORDER BY S.Descricao"),
                {{QStringLiteral("id"), idCliente().isNull() ? -1 : idCliente().toLongLong()}});
    estado();
}

void AbaSetorAdvCliente::insere()
{
    if (!temCliente() || idCliente().isNull()) {
        ui::information(QStringLiteral("Não é possível cadastrar setor de custo sem um cliente selecionado! Verifique..."));
        return;
    }
    if (!aberta()) abre();
    qryVinculos->append();
    cbxSetor->setFocus();
}

void AbaSetorAdvCliente::edita()
{
    if (aberta() && !qryVinculos->isEmpty() && !qryVinculos->isEditing()) qryVinculos->edit();
}

void AbaSetorAdvCliente::grava()
{
    if (!qryVinculos->isEditing()) return;
    core::GravaDataSet(*qryVinculos, QStringLiteral("Rirod_CliSetorAdv"));
}

void AbaSetorAdvCliente::cancela()
{
    if (qryVinculos->isEditing()) qryVinculos->cancel();
}

void AbaSetorAdvCliente::apaga()
{
    if (!aberta() || qryVinculos->isEmpty() || qryVinculos->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir este vínculo de Advogado com Setor ?"))) return;
    core::ApagaDataSet(*qryVinculos);
}

void AbaSetorAdvCliente::escolheSetor()
{
    if (!qryVinculos->isEditing()) return;
    const QString atual = core::database()
                              .scalar(QStringLiteral("SELECT Codigo FROM Rirod_Setor WHERE Id = :i"),
                                      {{QStringLiteral("i"), qryVinculos->value(QStringLiteral("Id_Setor")).toLongLong()}})
                              .toString();
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("IniciaSetAtivos"), atual).trimmed();
    if (escolhido.isEmpty() || escolhido == atual) return;
    const QVariant id = core::database().scalar(QStringLiteral("SELECT Id FROM Rirod_Setor WHERE Codigo = :c"), {{QStringLiteral("c"), escolhido}});
    if (id.isValid()) qryVinculos->setValue(QStringLiteral("Id_Setor"), id);
}

void AbaSetorAdvCliente::antesDeGravar(db::RecordSet& r)
{
    guardaCliente(r);
    const VinculoSetor v{r.value(QStringLiteral("Id_Setor")), r.value(QStringLiteral("Cod_Advogado")).toString(),
                         r.value(QStringLiteral("Cod_Socio")).toString(), r.value(QStringLiteral("Cod_Escritorio")).toString()};
    if (!ValidaVinculoSetor(v)) throw ui::Abort();
    // One link per client and sector, for a new link and for an edited one.
    const bool novo = r.state() == db::DataSetState::Insert;
    if (VinculoSetorDuplicado(core::database(), r.value(QStringLiteral("Id_Cliente")), v.idSetor,
                              novo ? QVariant() : r.value(QStringLiteral("Id")))) {
        ui::information(QStringLiteral("Não é possível cadastrar setor de custo duplicado! Verifique..."));
        throw ui::Abort();
    }
    AuditaVinculoSetor(v, novo ? QStringLiteral("Inserir") : QStringLiteral("Editar"));
}

void AbaSetorAdvCliente::estado()
{
    const db::DataSetState s = qryVinculos->state();
    const bool edita = s == db::DataSetState::Edit;
    const bool insere = s == db::DataSetState::Insert;
    const auto liga = [this](const char* nome, bool on) {
        if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setEnabled(on);
    };
    liga("btnInserirVinculo", !edita && !insere);
    liga("btnEditarVinculo", !edita && !insere && aberta() && !qryVinculos->isEmpty());
    liga("btnApagarVinculo", !edita && !insere && aberta() && !qryVinculos->isEmpty());
    liga("btnGravarVinculo", edita || insere);
    liga("btnCancelarVinculo", edita || insere);
    for (const char* n : {"cbxSetorVinculo", "btnProcuraSetorVinculo", "btnLimpaSetorVinculo"}) liga(n, insere);
    for (const char* n : {"cbxAdvogadoVinculo", "cbxSocioVinculo", "cbxEscritorioVinculo", "btnLimpaAdvogadoVinculo",
                          "btnLimpaSocioVinculo", "btnLimpaEscritorioVinculo"})
        liga(n, edita || insere);
    grdVinculos->setEnabled(!edita && !insere);
}

// --- field history ------------------------------------------------------------------

void criaAuditoriaCliente(TForm_cliente* t)
{
    QWidget* pagina = t->tbsControle;
    auto* g = qobject_cast<QGridLayout*>(pagina->layout());
    if (!g) return;
    auto* rs = new db::RecordSet(pagina);
    rs->setObjectName(QStringLiteral("qryAuditoria"));
    rs->setReadOnly(true);
    auto* botao = new QPushButton(QStringLiteral("&Visualizar Auditoria"), pagina);
    botao->setObjectName(QStringLiteral("btnVisualizarAuditoria"));
    auto* grid = new ui_common::Grid(pagina);
    grid->setObjectName(QStringLiteral("grdAuditoria"));
    ui_common::bindGrid(grid, rs,
                        {{QStringLiteral("Ident_Registro"), QStringLiteral("Cliente"), 90},
                         {QStringLiteral("Campo"), QStringLiteral("Campo"), 150},
                         {QStringLiteral("Antigo"), QStringLiteral("Valor Antigo"), 160},
                         {QStringLiteral("Atual"), QStringLiteral("Valor Atual"), 160},
                         {QStringLiteral("Usuario"), QStringLiteral("Usuário"), 80},
                         {QStringLiteral("OperacaoTexto"), QStringLiteral("Operação"), 80},
                         {QStringLiteral("Data"), QStringLiteral("Data"), 120}});
    const int linha = g->rowCount();
    g->addWidget(botao, linha, 0, 1, 1, Qt::AlignLeft);
    g->addWidget(grid, linha + 1, 0, 1, std::max(2, g->columnCount()));
    g->setRowStretch(linha + 1, 1);
    ui::conecta(botao, &QPushButton::clicked, pagina, [t, rs] {
        if (!t->Tcliente->isActive() || t->Tcliente->isEmpty()) return;
        reabreLista(rs,
                    QStringLiteral("SELECT A.Ident_Registro, A.Campo, "
                                   "CASE WHEN A.Campo = 'Responsável Atendimento' THEN COALESCE(V.Nome, A.Registro_Antigo) "
                                   "ELSE A.Registro_Antigo END AS Antigo, "
                                   "CASE WHEN A.Campo = 'Responsável Atendimento' THEN COALESCE(N.Nome, A.Registro_Atual) "
                                   "ELSE A.Registro_Atual END AS Atual, A.Usuario, "
                                   "CASE A.Operacao WHEN 'I' THEN 'Inserção' WHEN 'A' THEN 'Alteração' WHEN 'E' THEN 'Exclusão' "
                                   "ELSE A.Operacao END AS OperacaoTexto, A.Data "
                                   "FROM Rirod_Auditoria A LEFT JOIN Rirod_Advogado V ON V.Codigo = A.Registro_Antigo "
                                   "LEFT JOIN Rirod_Advogado N ON N.Codigo = A.Registro_Atual "
                                   "WHERE A.Ident_Registro = :c ORDER BY A.Data DESC"),
                    {{QStringLiteral("c"), t->Tcliente->value(QStringLiteral("Codigo")).toString().trimmed()}});
    });
}

} // namespace lavrix::registries
