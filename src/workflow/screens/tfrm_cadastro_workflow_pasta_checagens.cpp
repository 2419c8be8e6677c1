// The "Checagens" tab of the folder workflow designer: the condition groups
// of a status or action, shown as a tree of "E" groups of "OU" items.
#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/caixaselecao.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"
#include "workflow/screens/grupoopcoes.h"
#include "workflow/screens/tfrm_cadastro_workflow_pasta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

namespace lavrix::workflow {

using db::RecordSet;

namespace {

const QStringList kOperadoresChecagem{"é igual a",   "é diferente de", "é maior que", "é maior ou igual a",
                                      "é menor que", "é menor ou igual a", "está entre", "não está entre",
                                      "contém",      "não contém",     "vazio",       "não vazio"};

const QStringList kTabelasChecagem{"GED",      "Distribuicao", "Objetos",           "Prazos", "Movimentacao",
                                   "Produtos", "Fichas Tempo", "Contrato na pasta", "Pasta"};

const QString kAjudaGrupo = QStringLiteral(" Em cada grupo a condição terá que ser verdadeira (E).  Dentro do mesmo grupo, se houver "
                                           "uma condição verdadeira,  o resultado do grupo será verdadeiro (OU)");
const QString kAjudaCondicao = QStringLiteral(" Selecione a tabela e o texto/código filtro para campo principal desta tabela.  "
                                              "Opcionalmente, você pode selecionar outros filtros para a Tabela  utilizando a opção "
                                              "Filtros Avançados. ");

std::optional<Escolha> listaDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("consultaMovimentacao")) return Escolha::Movimentos;
    if (tipo == QLatin1String("consultaDecisao")) return Escolha::Decisoes;
    if (tipo == QLatin1String("consultaTipoServico")) return Escolha::TiposServico;
    if (tipo == QLatin1String("statusPrazo")) return Escolha::StatusPrazo;
    if (tipo == QLatin1String("statusFicha")) return Escolha::StatusFicha;
    if (tipo == QLatin1String("consultaTribunal")) return Escolha::Tribunais;
    return std::nullopt;
}

// The registry picker of a field kind.
QString seletorDoTipo(const QString& tipo, const QString& campo, bool segundo)
{
    static const QHash<QString, QString> m{{"consultaMovimentacao", "IniciaTipoMov"},
                                           {"consultaDecisao", "IniciaDecisao"},
                                           {"consultaTipoServico", "IniciaTipoServico"},
                                           {"Psucesso_O", "IniciaPsucesso"},
                                           {"consultaObjeto", "IniciaObjeto"},
                                           {"AdvogadoPst", "IniciaAdv"},
                                           {"ClientePst", "Iniciacli"},
                                           {"SetorPst", "IniciaSet"},
                                           {"UnidadePst", "IniciaUnidade"},
                                           {"P_ID_CLP_IDPst", "IniciaClassificacao"},
                                           {"Id_PrioridadeProcPst", "IniciaPrioridade"},
                                           {"Cod_ParteEnvolvidaPst", "IniciaParteEnvolvida"},
                                           {"Id_HierarquiaPst", "IniciaHierarquia"}};
    if (tipo == QLatin1String("consultaTribunal")) {
        if (segundo) return campo == QLatin1String("Tribunal/Local") ? QStringLiteral("IniciaTribunais") : QString();
        return campo == QLatin1String("Comarca") ? QStringLiteral("IniciaCapitais") : QStringLiteral("IniciaTribunais");
    }
    if (segundo && !QStringList{"consultaMovimentacao", "consultaDecisao", "consultaTipoServico"}.contains(tipo)) return {};
    return m.value(tipo);
}

const char* const kCampoValor[2] = {"Wc_Textoprocura", "Wc_Textoprocura_2"};
const char* const kCampo[2] = {"WC_campo", "WC_campo_2"};
const char* const kOper[2] = {"WC_oper_campo", "WC_oper_campo_2"};

} // namespace

QString TFrm_Cadastro_WorkFlow_Pasta::AjudaGrupos() { return kAjudaGrupo; }

void TFrm_Cadastro_WorkFlow_Pasta::criaChecagens()
{
    tbsChecagens = new QWidget;
    tbsChecagens->setObjectName(QStringLiteral("tbsChecagens"));
    qryChecklist = new RecordSet(this);
    qryChecklist->setObjectName(QStringLiteral("qryChecklist"));
    qryChecklist->setDatabase(core::database());
    qryChecklist->setSql(QStringLiteral("SELECT * FROM Rirod_pastas_workflow_Checklist WHERE WC_PW_ID = :pwID ORDER BY Wc_grupo, WC_id"));
    qryChecklist->setUpdateTable(QStringLiteral("Rirod_pastas_workflow_Checklist"), {QStringLiteral("WC_id")});
    qryChecklist->addCalculatedField(QStringLiteral("tipoGrupo"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return r.value(QStringLiteral("WC_tipo_grupo")).toInt() > 0 ? QStringLiteral("Confirmação") : QStringLiteral("Bloqueio");
    });
    // The first row of each group in reading order is its parent.
    qryChecklist->addCalculatedField(QStringLiteral("id_pai"), db::ColumnType::Integer, [](const db::RecordView& r) -> QVariant {
        const RecordSet& rs = r.recordSet();
        const QVariant grupo = r.value(QStringLiteral("Wc_grupo"));
        for (int i = 0; i <= r.row() && i < rs.recordCount(); ++i)
            if (rs.valueAt(i, QStringLiteral("Wc_grupo")).toInt() == grupo.toInt()) return rs.valueAt(i, QStringLiteral("WC_id"));
        return r.value(QStringLiteral("WC_id"));
    });
    qryChecklist->addField(QStringLiteral("WC_Descricao"), db::ColumnType::Text, 200).setRequired().setDisplayLabel(QStringLiteral("Descrição"));
    qryChecklist->beforePost = [this](RecordSet& ds) {
        if (!ui_common::VerificaCamposObrigatorios(this, &ds, QStringLiteral("gravar a condição"))) throw ui::Abort();
        db::Field& filtro = ds.fieldByName(QStringLiteral("WC_filtros_plus"));
        const QString novo = filtro.asString().trimmed();
        const QString antigo = ds.state() == db::DataSetState::Insert ? QString() : filtro.oldValue().toString().trimmed();
        const bool tabelaMudou = ds.state() == db::DataSetState::Insert
                                 || ds.fieldByName(QStringLiteral("Wc_table")).oldValue() != ds.value(QStringLiteral("Wc_table"));
        if (novo != antigo && !ui_common::acessoPermitido(QString::fromLatin1(core::access::Nivel8), false)) {
            ui::warning(QStringLiteral("Somente usuários de nível 8 podem incluir ou alterar filtros avançados."));
            throw ui::Abort();
        }
        if (!novo.isEmpty() && (novo != antigo || tabelaMudou)) {
            db::Database d = core::database();
            if (!filtroAvancadoAceito(d, ds.value(QStringLiteral("Wc_table")).toString(), novo)) {
                ui::warning(QStringLiteral("O filtro avançado não é válido para a tabela escolhida: ele deve começar com AND e comparar "
                                           "colunas da tabela com valores, ligadas por AND, OR e NOT."));
                throw ui::Abort();
            }
        }
    };

    auto* g = new QGridLayout(tbsChecagens);
    tlChecagens = new QTreeWidget(tbsChecagens);
    tlChecagens->setObjectName(QStringLiteral("tlChecagens"));
    tlChecagens->setHeaderLabels({QStringLiteral("Grupo"), QStringLiteral("Tipo de Grupo"), QStringLiteral("E / OU"),
                                  QStringLiteral("Descrição"), QStringLiteral("Tabela"), QStringLiteral("Campo"),
                                  QStringLiteral("Operador"), QStringLiteral("Valor"), QStringLiteral("Campo 2"),
                                  QStringLiteral("Operador 2"), QStringLiteral("Valor 2")});
    g->addWidget(tlChecagens, 0, 0, 1, 2);

    auto* ed = new QWidget(tbsChecagens);
    auto* f = new QGridLayout(ed);
    f->setContentsMargins(0, 0, 0, 0);
    pnlGrupo = new QWidget(ed);
    pnlGrupo->setObjectName(QStringLiteral("pnlGrupo"));
    auto* lg = new QHBoxLayout(pnlGrupo);
    lg->setContentsMargins(0, 0, 0, 0);
    lg->addWidget(new QLabel(QStringLiteral("Descrição"), pnlGrupo));
    auto* desc = new QLineEdit(pnlGrupo);
    desc->setObjectName(QStringLiteral("edtWC_Descricao"));
    db::bindEdit(desc, qryChecklist, QStringLiteral("WC_Descricao"));
    lg->addWidget(desc, 2);
    lg->addWidget(new QLabel(QStringLiteral("Grupo"), pnlGrupo));
    auto* grupo = new QLabel(pnlGrupo);
    grupo->setObjectName(QStringLiteral("lblWc_grupo"));
    db::bindLabel(grupo, qryChecklist, QStringLiteral("Wc_grupo"));
    lg->addWidget(grupo);
    auto* tipoGrupo = new GrupoOpcoes(QStringLiteral("rgWC_tipo_grupo"), QStringLiteral("Tipo de Grupo"),
                                      {{"rbGrupoBloqueia", "Requisito bloqueia ação"},
                                       {"rbGrupoConfirma", "Requisito pede confirmação antes de executar ação "}},
                                      {0, 1}, pnlGrupo);
    tipoGrupo->liga(qryChecklist, QStringLiteral("WC_tipo_grupo"));
    lg->addWidget(tipoGrupo, 3);
    QPushButton* ajudaGrupo = ui_common::botao(pnlGrupo, "btnAjudaGrupo", QStringLiteral("?"));
    ui::conecta(ajudaGrupo, &QPushButton::clicked, this, [] { ui::information(kAjudaGrupo); });
    lg->addWidget(ajudaGrupo);
    f->addWidget(pnlGrupo, 0, 0, 1, 8);
    pnlGrupo->setEnabled(false);

    f->addWidget(new QLabel(QStringLiteral("Tabela"), ed), 1, 0);
    cbxTabela = new QComboBox(ed);
    cbxTabela->setObjectName(QStringLiteral("cbxWc_table"));
    cbxTabela->addItems(kTabelasChecagem);
    db::bindComboBox(cbxTabela, qryChecklist, QStringLiteral("Wc_table"));
    f->addWidget(cbxTabela, 1, 1);
    rgOperacao = new GrupoOpcoes(QStringLiteral("rgWc_operacao"), QStringLiteral("Operação - Libera a ação se: "),
                                 {{"rbExiste", "Existe"}, {"rbNaoExiste", "Não Existe"}, {"rbExisteAtivo", "Existe Ativo"},
                                  {"rbExisteInativo", "Existe Inativo"}},
                                 {0, 1, 2, 3}, ed);
    rgOperacao->liga(qryChecklist, QStringLiteral("Wc_operacao"));
    f->addWidget(rgOperacao, 1, 2, 1, 4);
    auto* ultHist = new QCheckBox(QStringLiteral("Apenas eventos após último histórico"), ed);
    ultHist->setObjectName(QStringLiteral("chkWC_check_ult_hist"));
    db::bindCheckBox(ultHist, qryChecklist, QStringLiteral("WC_check_ult_hist"), 1, 0);
    f->addWidget(ultHist, 1, 6, 1, 2);

    lblTexto = new QLabel(QStringLiteral("Texto/Código"), ed);
    lblTexto->setObjectName(QStringLiteral("lblTextoProcura"));
    for (int i = 0; i < 2; ++i) {
        const int r = 2 + i;
        f->addWidget(new QLabel(i == 0 ? QStringLiteral("Campo") : QStringLiteral("Campo 2"), ed), r, 0);
        auto* campo = new QComboBox(ed);
        campo->setObjectName(QLatin1String(i == 0 ? "cbxWC_campo" : "cbxWC_campo_2"));
        db::bindComboBox(campo, qryChecklist, QLatin1String(kCampo[i]));
        (i == 0 ? cbxCampo : cbxCampo2) = campo;
        f->addWidget(campo, r, 1);
        auto* descCampo = new QLineEdit(ed);
        descCampo->setObjectName(QLatin1String(i == 0 ? "edtDescricaoCampo" : "edtDescricaoCampo2"));
        descCampo->setReadOnly(true);
        descCampo->setPlaceholderText(i == 0 ? QStringLiteral("Descrição campo") : QStringLiteral("Descrição campo 2"));
        (i == 0 ? edtDescCampo : edtDescCampo2) = descCampo;
        f->addWidget(descCampo, r, 2);
        auto* oper = new QComboBox(ed);
        oper->setObjectName(QLatin1String(i == 0 ? "cbxWC_oper_campo" : "cbxWC_oper_campo_2"));
        oper->addItem(QString());
        oper->addItems(kOperadoresChecagem);
        db::bindComboBox(oper, qryChecklist, QLatin1String(kOper[i]));
        (i == 0 ? cbxOper : cbxOper2) = oper;
        f->addWidget(oper, r, 3);
        f->addWidget(i == 0 ? static_cast<QWidget*>(lblTexto) : new QLabel(QStringLiteral("Texto/Código"), ed), r, 4);
        auto* valor = new QLineEdit(ed);
        valor->setObjectName(QLatin1String(i == 0 ? "edtWc_Textoprocura" : "edtWc_Textoprocura_2"));
        db::bindEdit(valor, qryChecklist, QLatin1String(kCampoValor[i]));
        pnlValor[i] = valor;
        auto* dias = new QWidget(ed);
        dias->setObjectName(QLatin1String(i == 0 ? "pnlDias" : "pnlDias2"));
        auto* ld = new QHBoxLayout(dias);
        ld->setContentsMargins(0, 0, 0, 0);
        auto* edDias = new QLineEdit(dias);
        edDias->setObjectName(QLatin1String(i == 0 ? "edtDias" : "edtDias2"));
        edDias->setPlaceholderText(QStringLiteral("dias"));
        db::bindEdit(edDias, qryChecklist, QLatin1String(kCampoValor[i]));
        ld->addWidget(edDias);
        auto* hoje = new GrupoOpcoes(QLatin1String(i == 0 ? "rgWC_oper_negativo" : "rgWC_oper_negativo_2"), QString(),
                                     {{i == 0 ? "rbHojeMais" : "rbHojeMais2", "hoje mais"}, {i == 0 ? "rbHojeMenos" : "rbHojeMenos2", "hoje menos"}},
                                     {0, 1}, dias);
        hoje->liga(qryChecklist, QLatin1String(i == 0 ? "WC_oper_negativo" : "WC_oper_negativo_2"));
        ld->addWidget(hoje);
        pnlDias[i] = dias;
        auto* valores = new QWidget(ed);
        auto* lv = new QHBoxLayout(valores);
        lv->setContentsMargins(0, 0, 0, 0);
        lv->addWidget(valor);
        lv->addWidget(dias);
        f->addWidget(valores, r, 5);
        QPushButton* lupa = ui_common::botao(ed, i == 0 ? "btnConsultaCampo" : "btnConsultaCampo2", QStringLiteral("..."));
        QPushButton* varios = ui_common::botao(ed, i == 0 ? "btnVariosCampo" : "btnVariosCampo2", QStringLiteral("Selecionar vários Itens"));
        btnConsulta[i] = lupa;
        btnVarios[i] = varios;
        f->addWidget(lupa, r, 6);
        f->addWidget(varios, r, 7);
        ui::conecta(lupa, &QPushButton::clicked, this, [this, i] { consultaChecagem(i); });
        ui::conecta(varios, &QPushButton::clicked, this, [this, i] { escolheVariosChecagem(i); });
    }
    QPushButton* ajuda = ui_common::botao(ed, "btnAjudaCondicao", QStringLiteral("?"));
    ui::conecta(ajuda, &QPushButton::clicked, this, [] { ui::information(kAjudaCondicao); });
    QPushButton* filtros = ui_common::botao(ed, "btnFiltrosAvancados", QStringLiteral("Filtros avançados..."));
    btnFiltrosAvancados = filtros;
    ui::conecta(filtros, &QPushButton::clicked, this, [this] { filtrosAvancados(); });
    f->addWidget(ajuda, 4, 6);
    f->addWidget(filtros, 4, 7);
    f->setColumnStretch(1, 1);
    f->setColumnStretch(5, 1);
    g->addWidget(ed, 1, 0);

    auto* bts = new QWidget(tbsChecagens);
    auto* lb = new QVBoxLayout(bts);
    QPushButton* insGrupo = ui_common::botao(bts, "btnInserirGrupo", QStringLiteral("Inserir Grupo (\"E\")"));
    QPushButton* insItem = ui_common::botao(bts, "btnInserirItem", QStringLiteral("Inserir Item (\"OU\")"));
    QPushButton* edGrupo = ui_common::botao(bts, "btnEditarGrupo", QStringLiteral("Editar Grupo (\"E\")"));
    QPushButton* gravar = ui_common::botao(bts, "btnGravarChecagem", QStringLiteral("Gravar"));
    QPushButton* cancelar = ui_common::botao(bts, "btnCancelarChecagem", QStringLiteral("Cancelar"));
    QPushButton* apagar = ui_common::botao(bts, "btnApagarChecagem", QStringLiteral("Apagar"));
    for (QPushButton* b : {insGrupo, insItem, edGrupo, gravar, cancelar, apagar}) lb->addWidget(b);
    lb->addStretch();
    g->addWidget(bts, 1, 1);
    g->setRowStretch(0, 1);
    ui::conecta(insGrupo, &QPushButton::clicked, this, [this] { inserirGrupo(); });
    ui::conecta(insItem, &QPushButton::clicked, this, [this] { inserirItem(); });
    ui::conecta(edGrupo, &QPushButton::clicked, this, [this] {
        if (!qryChecklist->isActive() || qryChecklist->isEmpty()) return;
        if (!qryChecklist->isEditing()) qryChecklist->edit();
        pnlGrupo->setEnabled(true);
    });
    ui::conecta(gravar, &QPushButton::clicked, this, [this] { gravarChecagem(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] {
        try {
            qryChecklist->cancel();
        } catch (const std::exception&) {
        }
    });
    ui::conecta(apagar, &QPushButton::clicked, this, [this] { apagarChecagem(); });
    ligaBotoes(qryChecklist, {insGrupo, insItem, apagar}, {gravar, cancelar}, [this, edGrupo] {
        const bool ed = qryChecklist->isEditing();
        edGrupo->setEnabled(qryChecklist->state() != db::DataSetState::Insert);
        if (!ed) pnlGrupo->setEnabled(false);
        tlChecagens->setEnabled(!ed);
        ajustaChecagem();
    });
    connect(qryChecklist, &RecordSet::rowsReset, this, [this] {
        montaArvore();
        carregaCamposTabela(true);
    });
    connect(qryChecklist, &RecordSet::rowRemoved, this, [this] { montaArvore(); });
    connect(qryChecklist, &RecordSet::currentChanged, this, [this] { carregaCamposTabela(true); });
    connect(qryChecklist, &RecordSet::fieldChanged, this, [this](db::Field* campo) {
        if (!campo || m_carregando) return;
        const QString n = campo->name().toLower();
        if (n == QLatin1String("wc_table")) {
            carregaCamposTabela(true);
            lblTexto->setText(TWorkflow_Regras::RotuloTextoProcura(qryChecklist->value(QStringLiteral("Wc_table")).toString()));
        } else if (n == QLatin1String("wc_campo") || n == QLatin1String("wc_campo_2") || n == QLatin1String("wc_oper_campo")
                   || n == QLatin1String("wc_oper_campo_2")) {
            ajustaChecagem();
        }
    });
    connect(tlChecagens, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item || m_carregando || qryChecklist->isEditing()) return;
        qryChecklist->locate(QStringLiteral("WC_id"), item->data(0, Qt::UserRole));
    });
    connect(pgcPadrao, &QTabWidget::currentChanged, this, [this] {
        if (pgcPadrao->currentWidget() != tbsChecagens) return;
        // Active catalogue tables join the fixed ones.
        db::Database d = core::database();
        for (const QString& t : tabelasCatalogo(d))
            if (cbxTabela->findText(t) < 0) cbxTabela->addItem(t);
        if (auto* l = db::FieldLink::of(cbxTabela)) l->refresh();
        carregaCamposTabela(true);
    });
    pgcPadrao->addTab(tbsChecagens, QStringLiteral("Checagens"));
}

void TFrm_Cadastro_WorkFlow_Pasta::montaArvore()
{
    const QSignalBlocker b(tlChecagens);
    tlChecagens->clear();
    if (!qryChecklist->isActive()) return;
    QHash<int, QTreeWidgetItem*> itens;
    QTreeWidgetItem* atual = nullptr;
    for (int r = 0; r < qryChecklist->recordCount(); ++r) {
        const auto v = [&](const char* c) { return qryChecklist->valueAt(r, QLatin1String(c)); };
        const int id = v("WC_id").toInt();
        const int pai = v("id_pai").toInt();
        QTreeWidgetItem* p = pai != id ? itens.value(pai) : nullptr;
        auto* item = p ? new QTreeWidgetItem(p) : new QTreeWidgetItem(tlChecagens);
        const QStringList textos{v("Wc_grupo").toString(),   v("tipoGrupo").toString(),    v("Wc_eou").toInt() ? "E" : "OU",
                                 v("WC_Descricao").toString(), v("Wc_table").toString(),   v("WC_campo").toString(),
                                 v("WC_oper_campo").toString(), v("Wc_Textoprocura").toString(), v("WC_campo_2").toString(),
                                 v("WC_oper_campo_2").toString(), v("Wc_Textoprocura_2").toString()};
        for (int c = 0; c < textos.size(); ++c) item->setText(c, textos.at(c));
        item->setData(0, Qt::UserRole, id);
        itens.insert(id, item);
        if (r == qryChecklist->row()) atual = item;
    }
    tlChecagens->expandAll();
    if (atual) tlChecagens->setCurrentItem(atual);
}

void TFrm_Cadastro_WorkFlow_Pasta::carregaCamposTabela(bool catalogo)
{
    if (!qryChecklist->isActive()) return;
    const QString tabela = qryChecklist->isEmpty() && !qryChecklist->isEditing() ? QString()
                                                                                  : qryChecklist->value(QStringLiteral("Wc_table")).toString();
    QStringList campos;
    TWorkflow_Regras::ListaCamposTabela(tabela, campos);
    if (catalogo && tabela == QLatin1String("Pasta")) {
        db::Database d = core::database();
        const QStringList cat = camposCatalogoPasta(d);
        if (!cat.isEmpty()) campos = QStringList{QString()} + cat;
    }
    for (QComboBox* c : {cbxCampo, cbxCampo2}) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(campos);
        if (auto* l = db::FieldLink::of(c)) l->refresh();
    }
    lblTexto->setText(TWorkflow_Regras::RotuloTextoProcuraCampo(tabela, qryChecklist->isEmpty() && !qryChecklist->isEditing()
                                                                            ? QString()
                                                                            : qryChecklist->value(QStringLiteral("WC_campo")).toString()));
    ajustaChecagem();
}

void TFrm_Cadastro_WorkFlow_Pasta::ajustaChecagem()
{
    const bool temLinha = qryChecklist->isActive() && (!qryChecklist->isEmpty() || qryChecklist->isEditing());
    const QString tabela = temLinha ? qryChecklist->value(QStringLiteral("Wc_table")).toString() : QString();
    const bool pasta = tabela == QLatin1String("Pasta");
    edtDescCampo->setVisible(pasta);
    edtDescCampo2->setVisible(pasta);
    db::Database d = core::database();
    for (int i = 0; i < 2; ++i) {
        const QString campo = temLinha ? qryChecklist->value(QLatin1String(kCampo[i])).toString() : QString();
        const QString oper = temLinha ? qryChecklist->value(QLatin1String(kOper[i])).toString() : QString();
        const QString tipo = TWorkflow_Regras::TipoConsultaCampo(tabela, campo);
        const bool data = !pasta && tipo.contains(QLatin1String("data"));
        pnlValor[i]->setVisible(!data);
        pnlDias[i]->setVisible(data);
        bool lupa = !pasta && tipo.contains(QLatin1String("consulta"));
        if (i == 0 && TWorkflow_Regras::MostraBotaoConsulta(tabela, campo)) lupa = true;
        btnConsulta[i]->setVisible(lupa);
        btnVarios[i]->setVisible(tipo.contains(QLatin1String("status"))
                                 || (tipo.contains(QLatin1String("consulta")) && oper.contains(QLatin1String("entre"))));
        if (pasta) (i == 0 ? edtDescCampo : edtDescCampo2)->setText(campo.isEmpty() ? QString() : descricaoCampoPasta(d, campo));
        else (i == 0 ? edtDescCampo : edtDescCampo2)->clear();
    }
    const bool prazos = tabela == QLatin1String("Prazos");
    rgOperacao->botao(2)->setVisible(prazos);
    rgOperacao->botao(3)->setVisible(prazos);
}

void TFrm_Cadastro_WorkFlow_Pasta::inserirGrupo()
{
    const int id = pwIdAtual();
    if (id <= 0 || !qryChecklist->isActive()) return;
    db::Database d = core::database();
    const int grupo = proximoGrupoChecagem(d, id);
    qryChecklist->append();
    qryChecklist->setValue(QStringLiteral("WC_PW_ID"), id);
    qryChecklist->setValue(QStringLiteral("Wc_eou"), 1);
    qryChecklist->setValue(QStringLiteral("Wc_grupo"), grupo);
    qryChecklist->setValue(QStringLiteral("WC_tipo_grupo"), 0);
    qryChecklist->setValue(QStringLiteral("WC_check_ult_hist"), 0);
    qryChecklist->setValue(QStringLiteral("Wc_operacao"), 0);
    qryChecklist->setValue(QStringLiteral("Wc_table"), QStringLiteral("GED"));
    pnlGrupo->setEnabled(true);
}

void TFrm_Cadastro_WorkFlow_Pasta::inserirItem()
{
    const int id = pwIdAtual();
    if (id <= 0 || !qryChecklist->isActive()) return;
    if (qryChecklist->isEmpty() || qryChecklist->value(QStringLiteral("WC_id")).toInt() < 1) {
        ui::error(QStringLiteral("Condições ou exige que já haja um item no grupo"));
        if (qryChecklist->state() == db::DataSetState::Insert) qryChecklist->cancel();
        return;
    }
    const QVariant grupo = qryChecklist->value(QStringLiteral("Wc_grupo"));
    const QVariant descricao = qryChecklist->value(QStringLiteral("WC_Descricao"));
    const QVariant tipo = qryChecklist->value(QStringLiteral("WC_tipo_grupo"));
    qryChecklist->append();
    qryChecklist->setValue(QStringLiteral("WC_PW_ID"), id);
    qryChecklist->setValue(QStringLiteral("Wc_grupo"), grupo);
    qryChecklist->setValue(QStringLiteral("WC_Descricao"), descricao);
    qryChecklist->setValue(QStringLiteral("WC_tipo_grupo"), tipo);
    qryChecklist->setValue(QStringLiteral("Wc_eou"), 0);
    qryChecklist->setValue(QStringLiteral("WC_check_ult_hist"), 0);
    qryChecklist->setValue(QStringLiteral("Wc_operacao"), 0);
    qryChecklist->setValue(QStringLiteral("Wc_table"), QStringLiteral("GED"));
    pnlGrupo->setEnabled(false);
}

void TFrm_Cadastro_WorkFlow_Pasta::gravarChecagem()
{
    if (!qryChecklist->isEditing()) return;
    core::DefineChaveGravacao(*qryChecklist, QStringLiteral("WC_id"));
    core::GravaDataSet(*qryChecklist, QStringLiteral("Rirod_pastas_workflow_Checklist"), true);
    montaArvore();
    ajustaChecagem();
}

void TFrm_Cadastro_WorkFlow_Pasta::apagarChecagem()
{
    if (!qryChecklist->isActive() || qryChecklist->isEmpty()) return;
    if (!ui::confirm(QStringLiteral("Deseja realmente excluir o registro ?"), QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning))
        return;
    edtDescCampo->clear();
    edtDescCampo2->clear();
    core::ApagaDataSet(*qryChecklist, false);
    qryChecklist->close();
    qryChecklist->open();
    ajustaChecagem();
}

void TFrm_Cadastro_WorkFlow_Pasta::escolheVariosChecagem(int i)
{
    if (!qryChecklist->isActive() || (qryChecklist->isEmpty() && !qryChecklist->isEditing())) return;
    const QString tipo = TWorkflow_Regras::TipoConsultaCampo(qryChecklist->value(QStringLiteral("Wc_table")).toString(),
                                                             qryChecklist->value(QLatin1String(kCampo[i])).toString());
    const std::optional<Escolha> qual = listaDoTipo(tipo);
    if (!qual) return;
    if (!qryChecklist->isEditing()) qryChecklist->edit();
    const ListaEscolha& l = lista(*qual);
    const QString atual = qryChecklist->value(QLatin1String(kCampoValor[i])).toString();
    ui_common::defineSelecaoCaixaConfirmada(codigosParaPosicoes(atual, l));
    const QString posicoes = ui_common::CaixaSelecao(l.exibicao, this);
    if (!posicoes.isEmpty()) qryChecklist->setValue(QLatin1String(kCampoValor[i]), posicoesParaCodigos(posicoes, l));
}

void TFrm_Cadastro_WorkFlow_Pasta::consultaChecagem(int i)
{
    if (!qryChecklist->isActive() || (qryChecklist->isEmpty() && !qryChecklist->isEditing())) return;
    const QString campo = qryChecklist->value(QLatin1String(kCampo[i])).toString();
    const QString tipo = TWorkflow_Regras::TipoConsultaCampo(qryChecklist->value(QStringLiteral("Wc_table")).toString(), campo);
    const QString operacao = seletorDoTipo(tipo, campo, i == 1);
    if (operacao.isEmpty()) return;
    if (!qryChecklist->isEditing()) qryChecklist->edit();
    const QString atual = qryChecklist->value(QLatin1String(kCampoValor[i])).toString();
    const QString novo = ui_common::escolheCodigo(operacao, atual);
    if (novo != atual) qryChecklist->setValue(QLatin1String(kCampoValor[i]), novo);
}

void TFrm_Cadastro_WorkFlow_Pasta::filtrosAvancados()
{
    if (!qryChecklist->isActive() || (qryChecklist->isEmpty() && !qryChecklist->isEditing())) return;
    const QString atual = qryChecklist->value(QStringLiteral("WC_filtros_plus")).toString();
    const QString novo = ui_common::EditaTexto(atual, QStringLiteral("Filtros Avançados"), this);
    if (novo == atual) return;
    if (!qryChecklist->isEditing()) qryChecklist->edit();
    qryChecklist->setValue(QStringLiteral("WC_filtros_plus"), novo);
}

} // namespace lavrix::workflow
