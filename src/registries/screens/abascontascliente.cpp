/*
 * Builds two detail tabs of the client screen, each a grid plus fields bound to one record set
 * that holds the current client's rows. Buttons call small methods that check rights and state and
 * then drive the record set, while hooks installed in the constructors refuse inserts, fill new
 * rows and validate before a post. State changes lead back to estado(), which decides what is
 * enabled, so a method that starts or ends an edit does not touch the buttons itself. Refusals
 * inside a hook are thrown as ui::Abort after the user has been told. The client must be chosen
 * and its own record out of editing before a row can be added.
 */
#include "registries/screens/abascontascliente.h"

#include "registries/rules/ajusteregistros.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/routines/trocacodigo.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/database.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/screens/tform_cliente.h"
#include "ui_common/listarestrita.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace {

// Shared by the beforeInsert hook and podeMudar(), so both refuse with the same words while the
// client's record is being edited.
const QString kSalveCliente = QStringLiteral("Favor salvar as informações referentes ao cliente antes de prosseguir");

} // namespace

// --- identifier accounts ------------------------------------------------------------

AbaContasCliente::AbaContasCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsContas"), QStringLiteral("Contas / Identificador"))
{
    qryContas = new db::RecordSet(this);
    qryContas->setObjectName(QStringLiteral("qryContas"));
    // The row is found by its client and by the code it has in the table:
    // the new code once the rename ran, the old one otherwise.
    qryContas->setUpdateTable(QStringLiteral("Rirod_ProjetoConta"), {QStringLiteral("Cliente"), QStringLiteral("Codigo")});
    // Written by hand because a renamed account already has its new code when this UPDATE runs.
    // Renaming 10 to 20: the procedure called in antesDeGravar() has moved the row, so Codigo =
    // :codigo finds 20; without a rename the old code finds it. A field added to the tab must also
    // be added here, or its edits never reach the table.
    qryContas->setUpdateSql(QStringLiteral(
        "UPDATE Rirod_ProjetoConta SET Codigo = :codigo, Descricao = :descricao, Setor_Custo = :setor_custo, "
        "Contrato = :contrato, ativo = :ativo, Solicitante = :solicitante, Cod_GrupoEconomico = :cod_grupoeconomico, "
        "Cod_GrupoFinanceiro = :cod_grupofinanceiro, Cod_Empreendimento = :cod_empreendimento, "
        "Cod_NivelImportancia = :cod_nivelimportancia, Cod_ClassCliente = :cod_classcliente, "
        "Cidade = :cidade, UF = :uf, DtJuridica = :dtjuridica, DtAbertura = :dtabertura, PCS_P_ID = :pcs_p_id, InscricaoE = :inscricaoe, InscricaoM = :inscricaom, Nire = :nire, "
        "Segmento = :segmento, Endereco = :endereco, Numero = :numero, Complemento = :complemento, Bairro = :bairro, "
        "Cep = :cep, Pais = :pais WHERE Cliente = :old_cliente AND (Codigo = :codigo OR Codigo = :old_codigo)"));
    // The client comes from the screen and not from the user, because Cliente is half of the key
    // the UPDATE searches by. New accounts start active.
    qryContas->onNewRecord = [this](db::RecordSet& r) {
        r.setValue(QStringLiteral("Cliente"), codigoCliente());
        r.setValue(QStringLiteral("ativo"), QStringLiteral("S"));
    };
    // insere() has already asked podeMudar(), but the hook also stops an append() started by
    // another route, before a row exists for a client that is still unsaved.
    qryContas->beforeInsert = [this](db::RecordSet&) {
        if (clienteEditando()) {
            ui::warning(kSalveCliente);
            throw ui::Abort();
        }
    };
    qryContas->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    // The audit entry is made before the deletion, while the code of the account can still be read
    // from the current row.
    qryContas->beforeDelete = [this](db::RecordSet& r) {
        core::GravaSeg(QStringLiteral("TContas"), QStringLiteral("Apagar"), r.value(QStringLiteral("Codigo")).toString(),
                       core::session().userCode, codigoCliente(), Currency());
    };
    // The lists are created here so that the combos can be bound to them; abre() opens them. The
    // requesters also need :cliente, which is known only at that point.
    m_setores = lista(this, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao"));
    m_situacoes = lista(this, QStringLiteral("SELECT PCS_ID, Descricao FROM Rirod_ProjetoConta_Situacao ORDER BY Descricao"));
    m_solicitantes = lista(this, QStringLiteral("SELECT Nome FROM Rirod_Contato_Cli WHERE Cliente = :cliente ORDER BY Nome"));

    auto* raiz = new QVBoxLayout(this);
    grdContas = new ui_common::Grid(this);
    grdContas->setObjectName(QStringLiteral("grdContas"));
    ui_common::bindGrid(grdContas, qryContas,
                        {{QStringLiteral("Codigo"), QStringLiteral("Código"), 110},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 220},
                         {QStringLiteral("Setor_Custo"), QStringLiteral("Setor de Custo"), 110},
                         {QStringLiteral("Contrato"), QStringLiteral("Contrato"), 90},
                         {QStringLiteral("Solicitante"), QStringLiteral("Solicitante"), 140},
                         {QStringLiteral("ativo"), QStringLiteral("Ativo"), 50}});
    grdContas->setColumnVisible(grdContas->columnByField(QStringLiteral("Solicitante")), false);
    grdContas->setStateProvider([this] { return qryContas->state(); });
    raiz->addWidget(grdContas, 1);

    auto* g = new QGridLayout;
    edtCodigoConta = campoAba(g, this, qryContas, QStringLiteral("edtCodigoConta"), QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 0);
    campoAba(g, this, qryContas, QStringLiteral("edtDescricaoConta"), QStringLiteral("Descrição"), QStringLiteral("Descricao"), 0, 2);
    // An account's sector is a leaf: dropped down the combo leaves out the
    // groups (codes ending in "."), which an old account still shows.
    auto* setor = comboLookup(g, this, qryContas, QStringLiteral("cbxSetorConta"), QStringLiteral("Setor de Custo"),
                              QStringLiteral("Setor_Custo"), m_setores, QStringLiteral("Codigo"), QStringLiteral("Descricao"), 1, 0);
    // The code is trimmed before the test, so a padded "01. " still counts as a group and is left
    // out, while "01.02" is offered. An entry with a null key passes.
    setor->setFiltro([setor](int linha) {
        const QVariant k = setor->itemData(linha);
        return k.isNull() || !k.toString().trimmed().endsWith(QLatin1Char('.'));
    });
    botaoLimpa(g, setor, qryContas, QStringLiteral("btnLimpaSetorConta"), QStringLiteral("Setor_Custo"));
    auto* contrato = campoAba(g, this, qryContas, QStringLiteral("edtContratoConta"), QStringLiteral("Contrato"),
                              QStringLiteral("Contrato"), 1, 2);
    // The contract cannot be typed: it changes through the "..." button, where escolheContrato()
    // limits the choice to what the selector returns for this client.
    contrato->setReadOnly(true);
    auto* bc = new QPushButton(QStringLiteral("..."), this);
    bc->setObjectName(QStringLiteral("btnContratoConta"));
    bc->setFixedWidth(30);
    g->addWidget(bc, 1, 4);
    ui::conecta(bc, &QPushButton::clicked, this, [this] { escolheContrato(); });
    auto* solicitante = comboLookup(g, this, qryContas, QStringLiteral("cbxSolicitante"), QStringLiteral("Solicitante"),
                                    QStringLiteral("Solicitante"), m_solicitantes, QStringLiteral("Nome"), QStringLiteral("Nome"), 2, 0);
    botaoLimpa(g, solicitante, qryContas, QStringLiteral("btnLimpaSolicitante"), QStringLiteral("Solicitante"));
    auto* ativo = new QCheckBox(QStringLiteral("Ativo"), this);
    ativo->setObjectName(QStringLiteral("chkAtivoConta"));
    db::bindCheckBox(ativo, qryContas, QStringLiteral("ativo"), QStringLiteral("S"), QStringLiteral("N"));
    g->addWidget(ativo, 2, 3);
    // Bound to the client's own record, not to the account. It therefore follows the edit state of
    // the client screen, and grava() of this tab does not write it.
    auto* forca = new QCheckBox(QStringLiteral("Forçar o Uso da conta / identif."), this);
    forca->setObjectName(QStringLiteral("chkPConta"));
    db::bindCheckBox(forca, formCliente()->Tcliente, QStringLiteral("PConta"), QStringLiteral("Sim"), QStringLiteral("Não"));
    g->addWidget(forca, 3, 0, 1, 2);
    // The company data of the account, when the installation keeps it.
    if (core::datamGer().LeParametroLogico(QStringLiteral("NovosCamposContaIdent"))) {
        struct Consulta {
            const char* nome;
            const char* rotulo;
            const char* campo;
            const char* sql;
            const char* chave;
            const char* exibido;
        };
        // Each row yields a lookup list, a combo and its clear button in the loop below. Names,
        // fields and SQL are plain ASCII, while the labels carry accents, which is why only those
        // need fromUtf8 to come out right.
        static const Consulta consultas[] = {
            {"cbxGrupoEconomicoConta", "Grupo Econômico", "Cod_GrupoEconomico",
             "SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao", "Codigo", "Descricao"},
            {"cbxGrupoFinanceiroConta", "Grupo Financeiro", "Cod_GrupoFinanceiro",
             "SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro ORDER BY nome_grupofinanceiro",
             "codigo_grupofinanceiro", "nome_grupofinanceiro"},
            {"cbxEmpreendimentoConta", "Empreendimento", "Cod_Empreendimento",
             "SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento ORDER BY nome_empreendimento",
             "codigo_empreendimento", "nome_empreendimento"},
            {"cbxNivelImportanciaConta", "Nível de Importância", "Cod_NivelImportancia",
             "SELECT Ident_Nivel, Descricao_Nivel FROM Rirod_Nivel_Importancia ORDER BY Descricao_Nivel", "Ident_Nivel",
             "Descricao_Nivel"},
            {"cbxClassClienteConta", "Classificação", "Cod_ClassCliente",
             "SELECT Codigo, Descricao FROM rirod_class_cliente ORDER BY Descricao", "Codigo", "Descricao"},
        };
        int linha = 4;
        int col = 0;
        // Walks two label and field pairs per row: (4,0), (4,2), (5,0) and so on. The row advances
        // only when the column returns to 0. The five combos end at (6,0), the situation takes
        // (6,2) and the two dates fill row 7.
        const auto proxima = [&] {
            col = col == 0 ? 2 : 0;
            if (col == 0) ++linha;
        };
        for (const Consulta& c : consultas) {
            db::RecordSet* l = lista(this, QString::fromUtf8(c.sql));
            // Kept so that abre() can open these lists too. When the parameter is off the list
            // stays empty and its loop there does nothing.
            m_listasExtras << l;
            auto* combo = comboLookup(g, this, qryContas, QLatin1String(c.nome), QString::fromUtf8(c.rotulo), QLatin1String(c.campo),
                                      l, QLatin1String(c.chave), QLatin1String(c.exibido), linha, col);
            // mid(3) drops the "cbx" prefix, so cbxGrupoEconomicoConta gets
            // btnLimpaGrupoEconomicoConta.
            botaoLimpa(g, combo, qryContas, QStringLiteral("btnLimpa") + QLatin1String(c.nome).mid(3), QLatin1String(c.campo));
            proxima();
        }
        auto* situacao = comboLookup(g, this, qryContas, QStringLiteral("cbxSituacaoConta"), QStringLiteral("Situação"),
                                     QStringLiteral("PCS_P_ID"), m_situacoes, QStringLiteral("PCS_ID"), QStringLiteral("Descricao"),
                                     linha, col);
        botaoLimpa(g, situacao, qryContas, QStringLiteral("btnLimpaSituacaoConta"), QStringLiteral("PCS_P_ID"));
        proxima();
        campoData(g, this, qryContas, QStringLiteral("edtDtJuridica"), QStringLiteral("Data Jurídica"), QStringLiteral("DtJuridica"),
                  linha, col, false);
        proxima();
        campoData(g, this, qryContas, QStringLiteral("edtDtAbertura"), QStringLiteral("Data Abertura"), QStringLiteral("DtAbertura"),
                  linha, col, false);
        proxima();
        struct Texto {
            const char* nome;
            const char* rotulo;
            const char* campo;
        };
        static const Texto textos[] = {
            {"edtCidadeConta", "Cidade", "Cidade"},
            {"edtUFConta", "UF", "UF"},
            {"edtInscricaoEConta", "Inscrição Estadual", "InscricaoE"},
            {"edtInscricaoMConta", "Inscrição Municipal", "InscricaoM"},
            {"edtNire", "NIRE", "Nire"},
            {"edtSegmento", "Segmento", "Segmento"},
            {"edtEnderecoConta", "Endereço", "Endereco"},
            {"edtNumeroConta", "Número", "Numero"},
            {"edtComplementoConta", "Complemento", "Complemento"},
            {"edtBairroConta", "Bairro", "Bairro"},
            {"edtCepConta", "CEP", "Cep"},
            {"edtPaisConta", "País", "Pais"},
        };
        // Starts at (8,0), after the dates, and the twelve fields fill rows 8 to 13. Widgets
        // placed below them have to start at row 14.
        for (const Texto& t : textos) {
            QLineEdit* e = campoAba(g, this, qryContas, QLatin1String(t.nome), QString::fromUtf8(t.rotulo), QLatin1String(t.campo), linha, col);
            if (QLatin1String(t.campo) == QLatin1String("UF")) {
                e->setMaxLength(2);
                e->setMaximumWidth(40);
            }
            proxima();
        }
    }
    raiz->addLayout(g);

    auto* b = new QHBoxLayout;
    btnEditar = botao(b, "btnEditarConta", QStringLiteral("&Editar"), [this] { edita(); });
    btnInserir = botao(b, "btnInserirConta", QStringLiteral("&Inserir"), [this] { insere(); });
    btnGravar = botao(b, "btnGravarConta", QStringLiteral("&Gravar"), [this] { grava(); });
    btnCancelar = botao(b, "btnCancelarConta", QStringLiteral("&Cancelar"), [this] { cancela(); });
    btnApagar = botao(b, "btnApagarConta", QStringLiteral("&Apagar"), [this] { apaga(); });
    b->addStretch(1);
    raiz->addLayout(b);
    // From here on each change of state refreshes the buttons. The direct call that follows sets
    // the starting picture, as no change has been signalled yet.
    connect(qryContas, &db::RecordSet::stateChanged, this, [this] { estado(); });
    estado();
    // Comes last because the rules of the screen need the widgets to exist already.
    ui_common::AplicaRegrasTela(this);
}

void AbaContasCliente::abre()
{
    // The lookups open before the accounts, so the combos have their lists when the first row
    // arrives.
    abreLista(m_setores);
    abreLista(m_situacoes);
    for (db::RecordSet* l : m_listasExtras) abreLista(l);
    abreLista(m_solicitantes, {{QStringLiteral("cliente"), codigoCliente()}});
    reabreLista(qryContas, QStringLiteral("SELECT * FROM Rirod_ProjetoConta WHERE Cliente = :cliente ORDER BY Codigo"),
                {{QStringLiteral("cliente"), codigoCliente()}});
    estado();
}

bool AbaContasCliente::podeMudar()
{
    // The client's edit state is tested first because it is the one refusal explained here. The
    // base right comes last, so it is not asked for when no client is selected.
    if (clienteEditando()) {
        ui::warning(kSalveCliente);
        return false;
    }
    if (!temCliente()) return false;
    return DireitoBaseCliente(true);
}

void AbaContasCliente::insere()
{
    if (!podeMudar()) return;
    // A second right, which depends on the installation and the mode of the client screen, applies
    // to inserting but not to editing.
    if (!DireitoInserirAbaCliente(core::datamGer().instalacao(), formCliente()->modo())) return;
    if (!aberta()) abre();
    qryContas->append();
    // The field accepts typing by now: append() put the record set in Insert, and estado()
    // unlocked the code for that state.
    edtCodigoConta->setFocus();
}

void AbaContasCliente::edita()
{
    if (!podeMudar() || !aberta() || qryContas->isEmpty() || qryContas->isEditing()) return;
    // Must be cleared before edit(), whose state change runs estado() at once. Cleared afterwards,
    // estado() would reuse the answer from the previous edit instead of asking for the right
    // again.
    m_codigoAvisado = false;
    qryContas->edit();
    edtCodigoConta->setFocus();
}

void AbaContasCliente::grava()
{
    if (!temCliente() || !DireitoBaseCliente(true) || !qryContas->isEditing()) return;
    // The rename of an existing account and its row go together.
    db::Transaction t(core::database());
    // Posting runs antesDeGravar(), so the renaming procedure executes inside this transaction and
    // ahead of the row's UPDATE. commit() is reached only if both steps get through; if the post
    // throws, it is skipped.
    core::GravaDataSet(*qryContas, QStringLiteral("Rirod_ProjetoConta"));
    t.commit();
}

void AbaContasCliente::cancela()
{
    if (qryContas->isEditing()) qryContas->cancel();
}

void AbaContasCliente::apaga()
{
    if (!aberta() || qryContas->isEmpty() || qryContas->isEditing()) return;
    if (!DireitoBaseCliente(true)) return;
    // The same access code that governs renaming in estado() is required to delete. The question
    // to the user comes after the rights, so nobody confirms a deletion that would then be
    // refused.
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::ClientesContasCodigo))) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*qryContas);
}

void AbaContasCliente::escolheContrato()
{
    if (!temCliente() || !aberta()) return;
    // The choice needs a row in edit. With no accounts there is nothing to attach a contract to,
    // so it stops instead of starting an insert.
    if (!qryContas->isEditing()) {
        if (qryContas->isEmpty()) return;
        qryContas->edit();
    }
    const QString atual = qryContas->value(QStringLiteral("Contrato")).toString();
    ui_common::PedidoSeletor p;
    p.operacao = QStringLiteral("IniciaContratoAtivo");
    p.argumento = codigoCliente();
    p.atual = atual;
    const std::optional<QString> escolhido = ui_common::escolheCodigos(p);
    // No value means nothing was chosen, and the field stays as it was. An empty string is a
    // choice and clears the contract if there was one. In either case a row put in Edit above
    // remains so until it is saved or cancelled.
    if (escolhido && *escolhido != atual) qryContas->setValue(QStringLiteral("Contrato"), *escolhido);
}

void AbaContasCliente::antesDeGravar(db::RecordSet& r)
{
    guardaCliente(r);
    const QString perfil = core::datamGer().instalacao();
    ContaIdentificador c{r.value(QStringLiteral("Codigo")).toString(), r.value(QStringLiteral("Descricao")).toString(),
                         r.value(QStringLiteral("Setor_Custo")).toString()};
    // The checks come before the audit entry and the rename, so a refused account leaves no trace
    // of either.
    if (!ValidaContaIdentificador(c, perfil)) throw ui::Abort();
    if (!ui_common::VerificaCamposObrigatorios(this, qryContas, QStringLiteral("Contas/ Identificador"))) throw ui::Abort();
    const bool novo = r.state() == db::DataSetState::Insert;
    const QString cliente = codigoCliente();
    core::GravaSeg(QStringLiteral("TContas"), novo ? QStringLiteral("Gravar") : QStringLiteral("Editar"), c.codigo.trimmed(),
                   core::session().userCode, cliente, Currency());
    // The old value is the code as loaded, before the user typed. Both sides are trimmed, so "A1"
    // against "A1 " is no rename, while "A1" against "A2" calls the procedure. A new account is
    // skipped, having no earlier code to move.
    const QString antigo = r.fieldByName(QStringLiteral("Codigo")).oldValue().toString().trimmed();
    if (!novo && antigo != c.codigo.trimmed()) {
        if (!core::TrocaCodigoComposto(core::database(), QStringLiteral("SP_Rirod_Troca_Codigo_PRConta_Geral"), antigo,
                                       c.codigo.trimmed(), cliente))
            throw ui::Abort();
    }
}

void AbaContasCliente::estado()
{
    const db::DataSetState s = qryContas->state();
    const bool editando = qryContas->isEditing();
    btnInserir->setEnabled(!editando);
    btnEditar->setEnabled(!editando);
    // Deleting needs an open set with a current row. Edit has no such test here because edita()
    // itself returns when there is no row.
    btnApagar->setEnabled(!editando && aberta() && !qryContas->isEmpty());
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    // The grid is locked during an edit so that the user cannot move to another row with changes
    // pending.
    grdContas->setEnabled(!editando);
    // The code: free while inserting; while editing only for whom may rename it.
    bool codigo = s == db::DataSetState::Insert;
    if (s == db::DataSetState::Edit) {
        // An installation may name its own access code for renaming; a null pointer means it has
        // none. If that right is granted, the general one is not consulted; otherwise the general
        // one decides.
        const char* acessoProprio = AjusteDosRegistros(core::datamGer().instalacao()).acessoCodigoConta;
        if (acessoProprio && core::VerificaAcesso(QString::fromLatin1(acessoProprio), false))
            codigo = true;
        else if (!m_codigoAvisado) {
            // The general right is asked for once and the answer kept, because estado() may run
            // several times during one edit. edita() clears the flag for the next one.
            m_codigoAvisado = true;
            m_podeCodigo = core::VerificaAcesso(QString::fromLatin1(core::access::ClientesContasCodigo), true);
            codigo = m_podeCodigo;
        } else {
            codigo = m_podeCodigo;
        }
    }
    edtCodigoConta->setReadOnly(!codigo);
}

// --- apportionment ------------------------------------------------------------------

AbaRateioCliente::AbaRateioCliente(TForm_cliente* cliente)
    : AbaDetalheCliente(cliente, QStringLiteral("tbsRateio"), QStringLiteral("Rateio entre ") + cliente->rateioPlural())
{
    qryRateio = new db::RecordSet(this);
    qryRateio->setObjectName(QStringLiteral("qryRateio"));
    qryRateio->setUpdateTable(QStringLiteral("Rirod_Rateio_Cliente"), {QStringLiteral("RC_Id")});
    // insere() tests for a client but not for a pending client edit, and escolheCliente() can
    // append by itself. The hook covers both cases for either route.
    qryRateio->beforeInsert = [this](db::RecordSet&) {
        const QString plural = formCliente()->rateioPlural();
        if (!temCliente()) {
            ui::information(QStringLiteral("Selecione um cliente antes de cadastrar um Rateio entre ") + plural + QStringLiteral("."));
            throw ui::Abort();
        }
        if (clienteEditando()) {
            ui::information(QStringLiteral("Conclua a inclusão/alteração no cliente atual antes de cadastrar um Rateio entre ") + plural +
                            QStringLiteral("."));
            throw ui::Abort();
        }
    };
    qryRateio->onNewRecord = [this](db::RecordSet& r) { r.setValue(QStringLiteral("cliente"), codigoCliente()); };
    qryRateio->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };

    auto* raiz = new QVBoxLayout(this);
    grdRateio = new ui_common::Grid(this);
    grdRateio->setObjectName(QStringLiteral("grdRateio"));
    ui_common::bindGrid(grdRateio, qryRateio,
                        {{QStringLiteral("rateio"), cliente->rateioSingular(), 160}, {QStringLiteral("percentual"), QStringLiteral("%"), 80}});
    grdRateio->setStateProvider([this] { return qryRateio->state(); });
    raiz->addWidget(grdRateio, 1);
    auto* g = new QGridLayout;
    edtCliente = campoAba(g, this, qryRateio, QStringLiteral("edtClienteRateio"), cliente->rateioSingular() + QStringLiteral(":"),
                          QStringLiteral("rateio"), 0, 0);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("btnClienteRateio"));
    pick->setFixedWidth(30);
    g->addWidget(pick, 0, 2);
    ui::conecta(pick, &QPushButton::clicked, this, [this] { escolheCliente(); });
    lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("lblNomeRateio"));
    g->addWidget(lblNome, 0, 3);
    edtPercentual = campoAba(g, this, qryRateio, QStringLiteral("edtPercentual"), QStringLiteral("Percentual:"),
                             QStringLiteral("percentual"), 1, 0);
    rotuloAba(g, this, QStringLiteral("lblAtualRotulo"), QStringLiteral("% Atual:"), 2, 0);
    lblAtual = new QLabel(QStringLiteral("0.00"), this);
    lblAtual->setObjectName(QStringLiteral("lblAtual"));
    g->addWidget(lblAtual, 2, 1);
    rotuloAba(g, this, QStringLiteral("lblRestanteRotulo"), QStringLiteral("% Restante"), 2, 2);
    lblRestante = new QLabel(QStringLiteral("100.00"), this);
    lblRestante->setObjectName(QStringLiteral("lblRestante"));
    g->addWidget(lblRestante, 2, 3);
    g->setColumnStretch(3, 1);
    raiz->addLayout(g);
    auto* b = new QHBoxLayout;
    btnInserir = botao(b, "btnInserirRateio", QStringLiteral("Inserir"), [this] { insere(); });
    btnGravar = botao(b, "btnGravarRateio", QStringLiteral("Gravar"), [this] { grava(); });
    btnCancelar = botao(b, "btnCancelarRateio", QStringLiteral("Cancelar"), [this] { cancela(); });
    btnApagar = botao(b, "btnApagarRateio", QStringLiteral("Apagar"), [this] { apaga(); });
    b->addStretch(1);
    raiz->addLayout(b);
    // This estado() reads the database for the name and the total, so it is run through
    // ui::executa.
    connect(qryRateio, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estado(); }); });
    // The shares open with the client's record.
    connect(formCliente()->Tcliente, &db::RecordSet::stateChanged, this, [this] {
        // Acts only while the shares are closed, so it loads them once the client's record is at
        // rest. As abre() ends in estado(), a total above 100% is announced at that moment, even
        // if the user never visits this tab.
        if (!aberta() && temCliente() && !clienteEditando()) ui::executa(this, [this] { abre(); });
    });
    estado();
    ui_common::AplicaRegrasTela(this);
}

void AbaRateioCliente::abre()
{
    reabreLista(qryRateio, QStringLiteral("SELECT * FROM Rirod_Rateio_Cliente WHERE cliente = :cliente ORDER BY RC_Id"),
                {{QStringLiteral("cliente"), codigoCliente()}});
    estado();
}

void AbaRateioCliente::insere()
{
    if (!temCliente()) {
        ui::information(QStringLiteral("Selecione um cliente antes de cadastrar um Rateio entre ") + formCliente()->rateioPlural() +
                        QStringLiteral("."));
        return;
    }
    if (!DireitoBaseCliente(true)) return;
    if (!DireitoInserirAbaCliente(core::datamGer().instalacao(), formCliente()->modo())) return;
    if (!aberta()) abre();
    // The beforeInsert hook runs inside append() and may still refuse, in which case the focus
    // line is not reached.
    qryRateio->append();
    edtCliente->setFocus();
}

void AbaRateioCliente::grava()
{
    if (!DireitoBaseCliente(true) || !qryRateio->isEditing()) return;
    // One row is written with no renaming procedure beside it, so there is no explicit transaction
    // as in the accounts tab.
    core::GravaDataSet(*qryRateio, QStringLiteral("Rirod_Rateio_Cliente"));
}

void AbaRateioCliente::cancela()
{
    if (qryRateio->isEditing()) qryRateio->cancel();
}

void AbaRateioCliente::apaga()
{
    if (!DireitoBaseCliente(true)) return;
    if (!aberta() || qryRateio->isEmpty() || qryRateio->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Apagar este ") + formCliente()->rateioSingular() + QStringLiteral("?"))) return;
    core::ApagaDataSet(*qryRateio);
}

void AbaRateioCliente::escolheCliente()
{
    if (!temCliente()) return;
    if (!aberta()) abre();
    // Picking a client also starts the edit: with no shares it begins the first one, otherwise it
    // changes the current row.
    if (!qryRateio->isEditing()) {
        if (qryRateio->isEmpty()) qryRateio->append();
        else qryRateio->edit();
    }
    const QString atual = edtCliente->text();
    const QString escolhido = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), atual);
    // The selector returns a plain string, so an unchanged code is the sign that there is nothing
    // to write.
    if (escolhido != atual) qryRateio->setValue(QStringLiteral("rateio"), escolhido);
}

void AbaRateioCliente::antesDeGravar(db::RecordSet& r)
{
    guardaCliente(r);
    // Trimmed for the checks only; the record keeps the text as entered, which is why estado()
    // trims again when it looks up the name.
    const QString cliente = r.value(QStringLiteral("rateio")).toString().trimmed();
    if (cliente.isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher o Cliente! "));
        edtCliente->setFocus();
        throw ui::Abort();
    }
    // The code can be typed by hand, so it is checked against the database and not just for being
    // filled.
    if (!core::ExisteCliente(core::database(), cliente)) {
        ui::warning(QStringLiteral("Cliente não encontrado no banco de dados! "));
        edtCliente->setFocus();
        throw ui::Abort();
    }
    // Only a missing percentage is refused: 0 passes, and the sum of the shares is not tested here
    // but reported by estado().
    if (r.value(QStringLiteral("percentual")).isNull()) {
        ui::warning(QStringLiteral("Favor preencher o percentual! "));
        edtPercentual->setFocus();
        throw ui::Abort();
    }
}

void AbaRateioCliente::estado()
{
    const bool editando = qryRateio->isEditing();
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnInserir->setEnabled(!editando);
    btnApagar->setEnabled(!editando && aberta() && !qryRateio->isEmpty());
    grdRateio->setEnabled(!editando);
    // A closed or empty set, or a new row whose client is still blank, shows no name and costs no
    // query.
    const bool tem = aberta() && !qryRateio->isEmpty() && !qryRateio->value(QStringLiteral("rateio")).toString().trimmed().isEmpty();
    lblNome->setText(tem ? core::database()
                               .scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"),
                                       {{QStringLiteral("c"), qryRateio->value(QStringLiteral("rateio")).toString().trimmed()}})
                               .toString()
                         : QString());
    // Without a client the labels keep their text, which right after construction is "0.00" and
    // "100.00".
    if (!temCliente() || codigoCliente().isEmpty()) return;
    // The total is computed from the database and not from the fields on screen, so a percentage
    // being typed counts only after it is saved.
    const TextosRateio t = MontaTextosRateio(TotalRateioCliente(core::database(), codigoCliente()));
    lblAtual->setText(t.atual);
    // A warning, not a block: the shares are already stored. It returns with each later run of
    // estado() while the total stays above 100%.
    if (t.acima) ui::information(QStringLiteral("Rateio com valores acima de 100%, Favor Verificar"));
    else lblRestante->setText(t.restante);
}

} // namespace lavrix::registries
