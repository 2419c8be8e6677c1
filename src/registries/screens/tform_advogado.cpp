#include "registries/screens/tform_advogado.h"

#include "ui_common/ajustelayout.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/concorrencia.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/routines/verificaregistros.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/db/dberror.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "registries/reports/relatoriosadvogado.h"
#include "registries/rules/ajusteregistros.h"
#include "registries/rules/portal_regras.h"
#include "registries/rules/sincronizaadvogadofornecedor.h"
#include "registries/screens/abastribunalprovidencia.h"
#include "ui_common/campocpfcnpj.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/search/pesquisas.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace a = core::access;

namespace {

using ::lavrix::text::s;
const char* kCaptionGravacao = "Informativo de gravação";

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

// The small clear button beside a field.
QPushButton* botaoLimpa(QWidget* pai, const char* nome)
{
    QPushButton* b = botao(pai, nome, QStringLiteral("X"));
    b->setFixedWidth(28);
    b->setToolTip(QStringLiteral("Limpar"));
    return b;
}

QLineEdit* edit(QWidget* pai, const char* nome, int tag = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tag) e->setProperty("tag", tag);
    return e;
}

QDate dataDigitada(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

db::RecordSet* consulta(QObject* pai, const char* nome, const QString& sql, const QString& tabela = {},
                        const QStringList& chave = {})
{
    auto* rs = new db::RecordSet(core::database(), sql, pai);
    rs->setObjectName(QLatin1String(nome));
    if (!tabela.isEmpty()) rs->setUpdateTable(tabela, chave);
    return rs;
}

// Shows or hides a field together with the labels that name it.
void mostra(QWidget* campo, bool visivel)
{
    campo->setVisible(visivel);
    if (QWidget* tela = campo->window())
        for (QLabel* r : tela->findChildren<QLabel*>())
            if (r->buddy() == campo) r->setVisible(visivel);
}

void rotulo(QGridLayout* l, QWidget* pai, const QString& texto, QWidget* campo, int linha, int coluna, int span = 1)
{
    auto* r = new QLabel(texto, pai);
    r->setBuddy(campo);
    l->addWidget(r, linha, coluna);
    l->addWidget(campo, linha, coluna + 1, 1, span);
}

} // namespace

TForm_Advogado::TForm_Advogado(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Advogado"));
    setWindowTitle(s("Advogados e Escritórios"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 720);
    core::TDatam_Ger& dm = core::datamGer();
    m_instalacao = dm.instalacao();
    m_permiteInativar = dm.LeParametroLogico(QStringLiteral("PermiteInativarAdvogado"));
    m_multiplasMoedas = dm.LeParametroLogico(QStringLiteral("MultiplasMoedas"));

    qryAdvogado = consulta(this, "qryAdvogado", QStringLiteral("SELECT * FROM Rirod_Advogado WHERE 1 = 0"),
                           QStringLiteral("Rirod_Advogado"), {QStringLiteral("id_advogado")});
    for (const char* c : {"DescSetor", "DescGrupo", "CargoAtual"})
        qryAdvogado->addField(QLatin1String(c), db::ColumnType::Text).setInUpdate(false).setTag(core::TagNaoComparar);
    qryAdvogado->addField(QStringLiteral("SalarioAtual"), db::ColumnType::Numeric)
        .setInUpdate(false)
        .setTag(core::TagNaoComparar);
    qryAdvogado->addField(QStringLiteral("id_advogado"), db::ColumnType::Integer).setAutoIncrement();
    qryAdvogado->addField(QStringLiteral("Codigo"), db::ColumnType::Text, TamanhoCodigoAdvogado)
        .setDisplayLabel(s("Código"));
    qryAdvogado->addField(QStringLiteral("Razao"), db::ColumnType::Text, 50).setDisplayLabel(s("Razão Social"));
    for (const char* c : {"Correspondente", "RecebeOSBackOffice", "VisualizarAdvPasta", "VisualizarCorrespPasta",
                          "VisualizarAdvAgenda", "VisualizarDelegaAgenda"})
        qryAdvogado->addField(QLatin1String(c), db::ColumnType::Boolean);
    qryAdvogado->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    qryAdvogado->afterWrite = [this](db::RecordSet& r) { depoisDeEscrever(r); };
    qryAdvogado->beforeEdit = [this](db::RecordSet& r) { antesDeEditar(r); };
    qryAdvogado->onNewRecord = [](db::RecordSet& r) {
        r.setValue(QStringLiteral("Unidade"), core::session().unit.isEmpty() ? QVariant() : core::session().unit);
        r.setValue(QStringLiteral("Status"), QStringLiteral("Ativo"));
        r.setValue(QStringLiteral("Cad_por"), core::session().userCode.left(8));
        r.setValue(QStringLiteral("Dt_cad"), QDateTime::currentDateTime());
        for (const char* c : {"Correspondente", "RecebeOSBackOffice", "VisualizarAdvPasta", "VisualizarCorrespPasta",
                              "VisualizarAdvAgenda", "VisualizarDelegaAgenda"})
            r.setValue(QLatin1String(c), false);
        r.setValue(QStringLiteral("Razao"), QString());
    };

    qryCusto = consulta(this, "qryCusto", QStringLiteral("SELECT * FROM Rirod_CustoAdv WHERE advogado = :adv ORDER BY data DESC"),
                        QStringLiteral("Rirod_CustoAdv"), {QStringLiteral("id")});
    qryCusto->addField(QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement();
    qryCusto->addField(QStringLiteral("data"), db::ColumnType::Date).setDisplayLabel(QStringLiteral("Data"));
    qryCusto->addField(QStringLiteral("custo_fixo"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    qryCusto->addField(QStringLiteral("custo_indireto"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    qryCargo = consulta(this, "qryCargo",
                        QStringLiteral("SELECT * FROM rirod_advogado_dados WHERE advogado = :adv ORDER BY dt_salario DESC"),
                        QStringLiteral("rirod_advogado_dados"), {QStringLiteral("id")});
    qryCargo->addField(QStringLiteral("id"), db::ColumnType::Integer).setAutoIncrement();
    qryCargo->addField(QStringLiteral("dt_salario"), db::ColumnType::Date);
    qryCargo->addField(QStringLiteral("salario"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    qrySetorAloc = consulta(this, "qrySetorAloc",
                            QStringLiteral("SELECT AS1.*, ST.Descricao AS DescSetor FROM Rirod_AdvogadoSetor AS1 "
                                           "LEFT JOIN Rirod_Setor ST ON ST.Codigo = AS1.Cod_Setor "
                                           "WHERE AS1.Cod_Advogado = :adv ORDER BY AS1.DataEntrada DESC"),
                            QStringLiteral("Rirod_AdvogadoSetor"), {QStringLiteral("Codigo")});
    qrySetorAloc->addField(QStringLiteral("Codigo"), db::ColumnType::Integer).setAutoIncrement();
    qrySetorAloc->addField(QStringLiteral("DescSetor"), db::ColumnType::Text).setInUpdate(false);
    qrySetorAloc->addField(QStringLiteral("DataEntrada"), db::ColumnType::Date);
    qrySetorAloc->addField(QStringLiteral("DataSaida"), db::ColumnType::Date);
    qrySetorAloc->addField(QStringLiteral("HorasDia"), db::ColumnType::Integer);
    qrySetorAloc->addField(QStringLiteral("PercentAlocacaoExterna"), db::ColumnType::Integer);
    qrySetorAloc->addField(QStringLiteral("PercentNoSetor"), db::ColumnType::Integer);
    qryHoras = consulta(this, "qryHoras",
                        QStringLiteral("SELECT H.*, C.Razao AS RazaoCliente FROM Rirod_Horas H "
                                       "LEFT JOIN Rirod_CliFor C ON C.Codigo = H.Cliente WHERE H.Advogado = :adv "
                                       "ORDER BY H.Cliente"),
                        QStringLiteral("Rirod_Horas"), {QStringLiteral("id_horas")});
    qryHoras->addField(QStringLiteral("id_horas"), db::ColumnType::Integer).setAutoIncrement();
    qryHoras->addField(QStringLiteral("RazaoCliente"), db::ColumnType::Text).setInUpdate(false);
    qryHoras->addField(QStringLiteral("HoraTrab"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    qryHoras->addField(QStringLiteral("Percentual"), db::ColumnType::Numeric).setDisplayFormat(QStringLiteral("#,##0.00"));
    for (db::RecordSet* rs : {qryCusto, qryCargo, qrySetorAloc, qryHoras}) {
        const QString nome = rs == qryCusto ? QStringLiteral("Custos")
                             : rs == qryCargo ? s("Cargos e Salários")
                             : rs == qrySetorAloc ? QStringLiteral("Setores Alocados")
                                                  : QStringLiteral("Valores");
        rs->beforePost = [this, nome](db::RecordSet& r) { antesDeGravarFilha(r, nome); };
        connect(rs, &db::RecordSet::stateChanged, this, [this, rs] { estadoFilhaMudou(rs); });
    }
    qrySetorAloc->beforeEdit = [](db::RecordSet& r) {
        if (r.value(QStringLiteral("Cod_Advogado")).toString().isEmpty()) throw ui::Abort();
    };
    qryClientes = consulta(this, "qryClientes",
                           QStringLiteral("SELECT Codigo, Nome, Razao FROM VW_Rirod_Clientes ORDER BY Nome"));
    qryGrupos = consulta(this, "qryGrupos", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado ORDER BY Descricao"));
    qryUnidades = consulta(this, "qryUnidades", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
    // The leaf cost sectors only: a group code (ending in ".") is never posted.
    qrySetores = consulta(this, "qrySetores",
                          QStringLiteral("SELECT Codigo, Descricao, Ativo FROM Rirod_Setor "
                                         "WHERE Codigo NOT LIKE '%.' ORDER BY Codigo"));
    // Reopened with each search, for the correspondents' price lists.
    qryTipoServico = consulta(this, "qryTipoServico", ConsultaTiposServico());
    qryGrupos->open();
    qryUnidades->open();
    qrySetores->open();

    auto* raiz = new QVBoxLayout(this);
    pgcPrincipal = new QTabWidget(this);
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    raiz->addWidget(pgcPrincipal, 3);
    criaPesquisa();
    criaDados();
    criaControle();
    criaCustos();
    criaCargos();
    criaSetores();
    criaValores();
    new AbasTribunalProvidencia(this);

    // The list opens empty with every column, so the grid binds them all.
    {
        FiltrosAdvogado nenhum;
        nenhum.nenhum = true;
        qryAdvogado->setSql(MontaPesquisaAdvogados(nenhum).sql);
        qryAdvogado->open();
    }
    cxGridAdvogado = new ui_common::Grid(this);
    cxGridAdvogado->setObjectName(QStringLiteral("cxGridAdvogado"));
    auto* modelo = new db::RecordSetModel(qryAdvogado, cxGridAdvogado);
    modelo->setColumns({QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("DescGrupo"),
                        QStringLiteral("Status"), QStringLiteral("id_advogado")});
    modelo->setTitles({s("Código"), QStringLiteral("Nome"), QStringLiteral("Grupo"), QStringLiteral("Status"),
                       QStringLiteral("id_advogado")});
    cxGridAdvogado->setSourceModel(modelo);
    cxGridAdvogado->setColumnVisible(cxGridAdvogado->columnByField(QStringLiteral("id_advogado")), false);
    for (const auto& [campo, largura] : {std::pair{"Codigo", 130}, std::pair{"Nome", 340}, std::pair{"DescGrupo", 220},
                                         std::pair{"Status", 100}})
        cxGridAdvogado->setColumnWidth(cxGridAdvogado->columnByField(QLatin1String(campo)), largura);
    cxGridAdvogado->setStateProvider([this] { return qryAdvogado->state(); });
    connect(cxGridAdvogado->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (!atual.isValid() || qryAdvogado->isEditing() || m_sincronizando) return;
                const int linha = atual.data(ui_common::GridModel::SourceRowRole).toInt();
                ui::executa(this, [this, linha] {
                    if (linha >= 0 && linha < qryAdvogado->recordCount()) qryAdvogado->setRow(linha);
                });
            });
    raiz->addWidget(cxGridAdvogado, 2);

    auto* barra = new QHBoxLayout;
    btnInserir = botao(this, "btnInserir", QStringLiteral("&Inserir"));
    btnGravar = botao(this, "btnGravar", QStringLiteral("&Gravar"));
    btnCancelar = botao(this, "btnCancelar", QStringLiteral("&Cancelar"));
    btnApagar = botao(this, "btnApagar", QStringLiteral("&Apagar"));
    btnOK = botao(this, "btnOK", QStringLiteral("&OK"));
    btnGED = botao(this, "btnGED", QStringLiteral("GED"));
    btnTrocaCodigo = botao(this, "btnTrocaCodigo", s("Trocar Código Adv."));
    btnCopiaFornecedor = botao(this, "btnCopiaFornecedor", QStringLiteral("Copiar p/ Fornecedor"));
    btnImprimir = botao(this, "btnImprimir", QStringLiteral("Imprimir"));
    btnListagemUsuarios = botao(this, "btnListagemUsuarios", s("Listagem de usuários"));
    btnRelatorioCargos = botao(this, "btnRelatorioCargos", s("Relatório de cargos"));
    btnExportar = botao(this, "btnExportar", QStringLiteral("Exportar p/ Excel"));
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime frente - verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    lblQuantidade = new QLabel(QStringLiteral("Quantidade: 0"), this);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    for (QWidget* w : {static_cast<QWidget*>(btnInserir), static_cast<QWidget*>(btnGravar),
                       static_cast<QWidget*>(btnCancelar), static_cast<QWidget*>(btnApagar), static_cast<QWidget*>(btnOK),
                       static_cast<QWidget*>(btnGED), static_cast<QWidget*>(btnTrocaCodigo),
                       static_cast<QWidget*>(btnCopiaFornecedor), static_cast<QWidget*>(btnImprimir), static_cast<QWidget*>(btnListagemUsuarios),
                       static_cast<QWidget*>(btnRelatorioCargos), static_cast<QWidget*>(chkFrenteVerso),
                       static_cast<QWidget*>(btnExportar)})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(lblQuantidade);
    raiz->addLayout(barra);

    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apaga(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { ok(); });
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] { abreGED(); });
    ui::conecta(btnTrocaCodigo, &QPushButton::clicked, this, [this] { trocaCodigo(); });
    ui::conecta(btnCopiaFornecedor, &QPushButton::clicked, this, [this] { copiaFornecedor(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { imprime(); });
    ui::conecta(btnListagemUsuarios, &QPushButton::clicked, this, [this] { imprimeSalarios(); });
    ui::conecta(btnRelatorioCargos, &QPushButton::clicked, this, [this] { imprimeCargos(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { exporta(); });
    connect(qryAdvogado, &db::RecordSet::stateChanged, this, [this] { estadoMudou(); });
    connect(qryAdvogado, &db::RecordSet::currentChanged, this, [this] {
        ui::executa(this, [this] {
            sincronizaGrid();
            abreListasFilhas();
        });
    });

    setInstalacao(m_instalacao);
    // Per-client hour values only when contracts do not rule the hours.
    pgcPrincipal->setTabVisible(pgcPrincipal->indexOf(tsValores),
                                !dm.sistemaLogico(QStringLiteral("Forca_cumprimento_Contr")));
    const bool todasUnidades = core::session().allUnits;
    cbPesqUnidade->setEnabled(todasUnidades);
    if (!core::session().unit.isEmpty()) {
        const int i = cbPesqUnidade->findData(core::session().unit);
        if (i >= 0) cbPesqUnidade->setCurrentIndex(i);
        chkSemUnidade->setEnabled(true);
    }
    if (auto* c = findChild<QCheckBox*>(QStringLiteral("chkRecebeOSBackOffice")))
        c->setVisible(dm.LeParametroLogico(QStringLiteral("BackOfficeDeProvidencia")));
    const bool custoReceita = dm.LeParametroLogico(QStringLiteral("UsaCustoReceita"));
    lblCustoFixo->setText(custoReceita ? QStringLiteral("Custo Direto:") : QStringLiteral("Custo fixo:"));
    for (QWidget* w : tsCustos->findChildren<QWidget*>()) {
        if (w->property("semCustoReceita").toBool()) w->setVisible(!custoReceita);
        if (w->property("comCustoReceita").toBool()) w->setVisible(custoReceita);
    }
    core::PersonalizaTelaInstalacao(this, m_instalacao);
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    ui_common::ConfiguraComponentes(this);
    estadoMudou();
    ui_common::AplicaRegrasTela(this);
}

namespace {

// What each installation shows of the lawyer register.
const std::vector<ui_common::AjusteLayout>& ajustesAdvogado()
{
    using T = ui_common::AjusteTipo;
    static const std::vector<ui_common::AjusteLayout> tabela = {
        // Salaries and positions.
        {"!Orvane|QuillonSP", "tsCargos", T::Oculta},
        {"!Orvane|QuillonSP", "edtPesqCargo", T::Oculta},
        {"!Orvane|QuillonSP", "Pnl_Pesquisa_Advogado/=Cargo que contenha...", T::Oculta},
        {"!Orvane|QuillonSP", "cbOperadorSalario", T::Oculta},
        {"!Orvane|QuillonSP", "Pnl_Pesquisa_Advogado/=Salário", T::Oculta},
        {"!Orvane|QuillonSP", "edtSalario1", T::Oculta},
        {"!Orvane", "btnListagemUsuarios", T::Oculta},
        {"!Orvane", "btnRelatorioCargos", T::Oculta},
        // The lawyer's weight in the distribution.
        {"!Abrell|Lumor", "edtPeso", T::Oculta},
        {"!Abrell|Lumor", "=Peso", T::Oculta},
        // The portal login.
        {"!Norvik|Tessar|Orvane|Ulmo-BH|Ulmo-SP|Ulmo-BSB|Ulmo-ES|Ulmo-RIO", "gbLogin", T::Oculta},
        // Cost sectors without the share of each.
        {"Marvik", "btnGerarPlanilha", T::Oculta},
        {"Marvik", "edtPercentNoSetor", T::Oculta},
        {"Marvik", "=% no Setor", T::Oculta},
        {"Marvik", "gridSetores.PercentNoSetor", T::Oculta},
    };
    return tabela;
}

} // namespace

void TForm_Advogado::setInstalacao(const QString& perfil)
{
    m_instalacao = perfil;
    ui_common::AplicaAjustes(this, perfil, ajustesAdvogado());
    // A hidden salary filter filters nothing.
    if (!pgcPrincipal->isTabVisible(pgcPrincipal->indexOf(tsCargos))) cbOperadorSalario->setCurrentIndex(0);
}

void TForm_Advogado::criaPesquisa()
{
    tsPesquisa = new QWidget;
    tsPesquisa->setObjectName(QStringLiteral("tsPesquisa"));
    pgcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
    auto* painel = new QWidget(tsPesquisa);
    painel->setObjectName(QStringLiteral("Pnl_Pesquisa_Advogado"));
    auto* fora = new QVBoxLayout(tsPesquisa);
    fora->addWidget(painel);
    auto* l = new QGridLayout(painel);
    edtPesqNome = edit(painel, "edtPesqNome");
    edtPesqRazao = edit(painel, "edtPesqRazao");
    edtPesqUF = edit(painel, "edtPesqUF");
    edtPesqCidade = edit(painel, "edtPesqCidade");
    proc = edit(painel, "proc");
    rotulo(l, painel, QStringLiteral("Nome"), edtPesqNome, 0, 0, 3);
    rotulo(l, painel, s("Razão Social"), edtPesqRazao, 1, 0, 3);
    rotulo(l, painel, s("Código"), proc, 0, 4);
    rotulo(l, painel, QStringLiteral("UF"), edtPesqUF, 1, 4);
    rotulo(l, painel, QStringLiteral("Cidade"), edtPesqCidade, 2, 4);
    ComboBox_Status = new QComboBox(painel);
    ComboBox_Status->setObjectName(QStringLiteral("ComboBox_Status"));
    ComboBox_Status->setEditable(true);
    ComboBox_Status->addItems({QString(), QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"),
                               QStringLiteral("Prospect"), QStringLiteral("Fechado")});
    rotulo(l, painel, QStringLiteral("Status do Advogado"), ComboBox_Status, 2, 0);
    auto* limpaStatus = botaoLimpa(painel, "btnLimpaStatus");
    l->addWidget(limpaStatus, 2, 2);
    ui::conecta(limpaStatus, &QPushButton::clicked, this, [this] { ComboBox_Status->setCurrentIndex(0); });

    cbPesqUnidade = new QComboBox(painel);
    cbPesqUnidade->setObjectName(QStringLiteral("cbPesqUnidade"));
    cbPesqUnidade->addItem(QString(), QString());
    for (int i = 0; i < qryUnidades->recordCount(); ++i)
        cbPesqUnidade->addItem(qryUnidades->valueAt(i, QStringLiteral("Descricao")).toString(),
                               qryUnidades->valueAt(i, QStringLiteral("Codigo")));
    rotulo(l, painel, QStringLiteral("Unidade"), cbPesqUnidade, 3, 0);
    auto* limpaUnidade = botaoLimpa(painel, "btnLimpaUnidadePesq");
    l->addWidget(limpaUnidade, 3, 2);
    chkSemUnidade = new QCheckBox(QStringLiteral("Considerar advogados sem unidade cadastrada"), painel);
    chkSemUnidade->setObjectName(QStringLiteral("chkSemUnidade"));
    chkSemUnidade->setEnabled(false);
    l->addWidget(chkSemUnidade, 3, 3, 1, 3);
    connect(cbPesqUnidade, &QComboBox::currentIndexChanged, this,
            [this] { chkSemUnidade->setEnabled(!cbPesqUnidade->currentData().toString().isEmpty()); });
    ui::conecta(limpaUnidade, &QPushButton::clicked, this, [this] {
        cbPesqUnidade->setCurrentIndex(0);
        chkSemUnidade->setChecked(false);
        chkSemUnidade->setEnabled(false);
    });
    cbPesqGrupo = new QComboBox(painel);
    cbPesqGrupo->setObjectName(QStringLiteral("cbPesqGrupo"));
    cbPesqGrupo->addItem(QString(), QString());
    for (int i = 0; i < qryGrupos->recordCount(); ++i)
        cbPesqGrupo->addItem(qryGrupos->valueAt(i, QStringLiteral("Descricao")).toString(),
                             qryGrupos->valueAt(i, QStringLiteral("Codigo")));
    rotulo(l, painel, QStringLiteral("Grupo"), cbPesqGrupo, 4, 0);

    edtEntradaDe = edit(painel, "edtEntradaDe", 547);
    edtEntradaAte = edit(painel, "edtEntradaAte", 547);
    edtSaidaDe = edit(painel, "edtSaidaDe", 547);
    edtSaidaAte = edit(painel, "edtSaidaAte", 547);
    rotulo(l, painel, s("Data de contratação entre:"), edtEntradaDe, 5, 0);
    rotulo(l, painel, QStringLiteral("e"), edtEntradaAte, 5, 2);
    rotulo(l, painel, s("Data de saída entre:"), edtSaidaDe, 6, 0);
    rotulo(l, painel, QStringLiteral("e"), edtSaidaAte, 6, 2);
    edtPesqCargo = edit(painel, "edtPesqCargo");
    rotulo(l, painel, QStringLiteral("Cargo que contenha..."), edtPesqCargo, 7, 0);
    cbOperadorSalario = new QComboBox(painel);
    cbOperadorSalario->setObjectName(QStringLiteral("cbOperadorSalario"));
    cbOperadorSalario->addItems({QString(), QStringLiteral("igual a"), QStringLiteral("diferente de"),
                                 QStringLiteral("maior que"), QStringLiteral("menor que"), QStringLiteral("entre")});
    rotulo(l, painel, s("Salário"), cbOperadorSalario, 8, 0);
    edtSalario1 = edit(painel, "edtSalario1", 545);
    edtSalario2 = edit(painel, "edtSalario2", 545);
    l->addWidget(edtSalario1, 8, 2);
    lblSalarioE = new QLabel(QStringLiteral("e"), painel);
    lblSalarioE->setObjectName(QStringLiteral("lblSalarioE"));
    l->addWidget(lblSalarioE, 8, 3);
    l->addWidget(edtSalario2, 8, 4);
    lblSalarioE->setVisible(false);
    edtSalario2->setVisible(false);
    connect(cbOperadorSalario, &QComboBox::currentIndexChanged, this, [this](int i) {
        lblSalarioE->setVisible(i == 5);
        edtSalario2->setVisible(i == 5);
    });
    chkCorrespondentes = new QCheckBox(QStringLiteral("Listar somente Correspondentes"), painel);
    chkCorrespondentes->setObjectName(QStringLiteral("chkCorrespondentes"));
    chkBackOffice = new QCheckBox(QStringLiteral("Listar somente Back office"), painel);
    chkBackOffice->setObjectName(QStringLiteral("chkBackOffice"));
    l->addWidget(chkCorrespondentes, 9, 0, 1, 2);
    l->addWidget(chkBackOffice, 9, 2, 1, 2);
    auto* listar = new QGroupBox(QStringLiteral("Listar por:"), painel);
    listar->setObjectName(QStringLiteral("rgListarPor"));
    auto* ll = new QHBoxLayout(listar);
    rbCodigo = new QRadioButton(s("Código"), listar);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbNome = new QRadioButton(QStringLiteral("Nome"), listar);
    rbNome->setObjectName(QStringLiteral("rbNome"));
    rbStatus = new QRadioButton(QStringLiteral("Status"), listar);
    rbStatus->setObjectName(QStringLiteral("rbStatus"));
    rbCodigo->setChecked(true);
    ll->addWidget(rbCodigo);
    ll->addWidget(rbNome);
    ll->addWidget(rbStatus);
    l->addWidget(listar, 10, 0, 1, 3);
    SpeedButton3 = botao(painel, "SpeedButton3", QStringLiteral("&Procurar"));
    SpeedButton5 = botao(painel, "SpeedButton5", QStringLiteral("&Limpar"));
    l->addWidget(SpeedButton3, 10, 4);
    l->addWidget(SpeedButton5, 10, 5);
    l->setRowStretch(11, 1);
    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
}

void TForm_Advogado::criaDados()
{
    tsDados = new QWidget;
    tsDados->setObjectName(QStringLiteral("tsDados"));
    pgcPrincipal->addTab(tsDados, QStringLiteral("Dados"));
    auto* l = new QGridLayout(tsDados);
    auto campo = [&](const char* nome, const QString& texto, const char* coluna, int linha, int col, int span = 1,
                     int tag = 0) {
        QLineEdit* e = edit(tsDados, nome, tag);
        db::bindEdit(e, qryAdvogado, QLatin1String(coluna));
        rotulo(l, tsDados, texto, e, linha, col, span);
        return e;
    };
    edtCodigo = campo("edtCodigo", s("Código"), "Codigo", 0, 0);
    ui_common::aceitaCPFCNPJPontuado(edtCodigo);
    edtNome = campo("edtNome", QStringLiteral("Nome"), "Nome", 1, 0, 3);
    edtRazao = campo("edtRazao", s("Razão Social"), "Razao", 2, 0, 3);
    campo("edtEndereco", s("Endereço"), "Endereco", 3, 0, 3);
    campo("edtNumero", s("Número"), "Numero_End", 4, 0);
    campo("edtComplemento", QStringLiteral("Complemento"), "Complemento", 4, 2);
    campo("edtBairro", QStringLiteral("Bairro"), "Bairro", 5, 0);
    campo("edtCidade", QStringLiteral("Cidade"), "Cidade", 5, 2);
    campo("edtCep", QStringLiteral("CEP"), "Cep", 6, 0);
    campo("edtUF", QStringLiteral("UF"), "UF", 6, 2);
    campo("edtPais", s("País"), "Pais", 7, 0);
    campo("edtEmail", QStringLiteral("E-mail"), "E_mail", 7, 2);
    campo("edtFone1", QStringLiteral("Fone 1"), "Fone1", 8, 0);
    campo("edtFone2", QStringLiteral("Fone 2"), "Fone2", 8, 2);
    campo("edtFone3", QStringLiteral("Fone 3"), "Fone3", 9, 0);
    campo("edtFax", QStringLiteral("Fax"), "Fax", 9, 2);
    campo("edtInscricao", s("Inscrição Estadual"), "Inscricao", 10, 0);
    campo("edtOAB", QStringLiteral("OAB"), "OAB", 10, 2);
    campo("edtDtOAB", QStringLiteral("Data OAB:"), "dt_oab", 11, 0, 1, 547);
    campo("edtDtNasc", QStringLiteral("Data nascimento"), "Dt_Nasc", 11, 2, 1, 547);
    auto* obs = new QPlainTextEdit(tsDados);
    obs->setObjectName(QStringLiteral("memObs"));
    db::bindMemo(obs, qryAdvogado, QStringLiteral("Obs"));
    rotulo(l, tsDados, s("Observações"), obs, 12, 0, 3);
    auto* cor = new QCheckBox(QStringLiteral("Correspondente"), tsDados);
    cor->setObjectName(QStringLiteral("chkCorrespondente"));
    db::bindCheckBox(cor, qryAdvogado, QStringLiteral("Correspondente"));
    l->addWidget(cor, 0, 2, 1, 2);
    // The code: CPF or CNPJ digits checked when it is left.
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        ui::executa(this, [this] {
            // Only a code being typed for a new lawyer is checked; an edit never changes it.
            if (qryAdvogado->state() == db::DataSetState::Insert && !core::ConfereCPFCNPJCampo(edtCodigo->text()))
                edtCodigo->setFocus();
        });
    });
}

void TForm_Advogado::criaControle()
{
    tsControle = new QWidget;
    tsControle->setObjectName(QStringLiteral("tsControle"));
    pgcPrincipal->addTab(tsControle, QStringLiteral("Controle"));
    auto* l = new QGridLayout(tsControle);
    auto campo = [&](const char* nome, const QString& texto, const char* coluna, int linha, int col, int tag = 0) {
        QLineEdit* e = edit(tsControle, nome, tag);
        db::bindEdit(e, qryAdvogado, QLatin1String(coluna));
        rotulo(l, tsControle, texto, e, linha, col);
        return e;
    };
    cbStatus = new QComboBox(tsControle);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    cbStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"),
                        QStringLiteral("Prospect"), QStringLiteral("Fechado")});
    db::bindComboBox(cbStatus, qryAdvogado, QStringLiteral("Status"));
    rotulo(l, tsControle, QStringLiteral("Status"), cbStatus, 0, 0);
    auto* tipo = new QComboBox(tsControle);
    tipo->setObjectName(QStringLiteral("cbTipoFatur"));
    tipo->addItem(s("Salário"), 0);
    tipo->addItem(QStringLiteral("Valor Hora"), 1);
    tipo->addItem(QStringLiteral("% Hora"), 2);
    db::bindComboBox(tipo, qryAdvogado, QStringLiteral("TipoFatur"));
    rotulo(l, tsControle, s("Remuneração"), tipo, 0, 2);
    campo("edtSalario", s("Salário"), "Salario", 1, 0, 545);
    campo("edtHora", s("Valor Básico da Hora"), "Hora", 1, 2, 545);
    campo("edtNumHora", s("Núm. de Horas Mensais"), "NumHora", 2, 0, 549);
    auto* carencia = new QComboBox(tsControle);
    carencia->setObjectName(QStringLiteral("cbCarencia"));
    carencia->addItem(s("Não Participa"), 0);
    carencia->addItem(QStringLiteral("Sim Participa"), 1);
    db::bindComboBox(carencia, qryAdvogado, QStringLiteral("Carencia"));
    rotulo(l, tsControle, s("Carência de Horas"), carencia, 2, 2);
    campo("edtDtEntrada", s("Data contratação"), "dt_entrada", 3, 0, 547);
    campo("edtDtSaida", s("Data saída:"), "dt_saida", 3, 2, 547);

    auto lookup = [&](const char* nome, const QString& texto, const char* coluna, db::RecordSet* fonte, int linha,
                      int col) {
        auto* c = new ui_common::ListaRestrita(tsControle);
        c->setObjectName(QLatin1String(nome));
        db::bindLookupCombo(c, qryAdvogado, QLatin1String(coluna), fonte, QStringLiteral("Codigo"),
                            QStringLiteral("Descricao"));
        rotulo(l, tsControle, texto, c, linha, col);
        auto* limpa = botaoLimpa(tsControle, (QByteArray("btnLimpa") + coluna).constData());
        l->addWidget(limpa, linha, col + 2);
        const QString campoLimpo = QLatin1String(coluna);
        ui::conecta(limpa, &QPushButton::clicked, this, [this, campoLimpo] { limpaCampo(campoLimpo); });
        return c;
    };
    auto* unidade = lookup("cbUnidade", QStringLiteral("Unidade"), "Unidade", qryUnidades, 4, 0);
    unidade->setEnabled(core::session().allUnits);
    // Dropped down, the unit box offers only the active units the user's rule allows.
    ui_common::restringeUnidadesAtivas(unidade);
    lookup("cbSetor", QStringLiteral("Setor de Custo"), "Setor", qrySetores, 5, 0);
    lookup("cbGrupoAdv", QStringLiteral("Grupo"), "GrupoAdv", qryGrupos, 6, 0);

    edtBanco1 = campo("edtBanco1", QStringLiteral("Banco"), "Banco1", 7, 0);
    edtContaBancaria = campo("edtContaBancaria", s("Conta Bancária"), "ContaBancaria", 8, 0);
    auto* conta = botao(tsControle, "btnContaBancaria", QStringLiteral("..."));
    conta->setFixedWidth(28);
    l->addWidget(conta, 8, 2);
    ui::conecta(conta, &QPushButton::clicked, this, [this] { escolheContaBancaria(); });
    const bool mostraConta = !m_multiplasMoedas;
    mostra(edtContaBancaria, mostraConta);
    conta->setVisible(mostraConta);
    edtBanco1->setMinimumWidth(m_multiplasMoedas ? 290 : 90);
    campo("edtDiaPg", s("Dia para pagamento da diligência"), "DiaPgDiligencia", 9, 0, 549);
    edtPeso = campo("edtPeso", QStringLiteral("Peso"), "peso", 9, 3, 549);
    campo("edtVT", QStringLiteral("VT"), "VT", 10, 0);
    campo("edtVR", QStringLiteral("VR"), "VR", 10, 3);
    campo("edtPrev", QStringLiteral("Prev/Seg/Ps "), "Prev_Seg_Ps", 11, 0);
    campo("edtCodContabil", QStringLiteral("Lucros a Distribuir"), "CodContabil", 12, 0);
    campo("edtCodContabilReemb", QStringLiteral("Adiantamentos a Reembolsar"), "CodContabil_Adiant_Reemb", 12, 3);
    campo("edtCodContabilLucro", QStringLiteral("Adiantamento de Lucros"), "CodContabil_Adiant_Lucro", 13, 0);

    auto* exibe = new QGroupBox(s("Exibição - Pastas / Prazo"), tsControle);
    exibe->setObjectName(QStringLiteral("gbExibicao"));
    auto* le = new QVBoxLayout(exibe);
    const QList<std::pair<const char*, QString>> flags{
        {"VisualizarAdvPasta", s("Advogado (Responsável)")},
        {"VisualizarCorrespPasta", s("Escritório/Correspondente")},
        {"VisualizarAdvAgenda", QStringLiteral("Prazo Para")},
        {"VisualizarDelegaAgenda", s("Delegação")},
        {"RecebeOSBackOffice", QStringLiteral("Recebe O.S. de Back Office")}};
    for (const auto& [coluna, texto] : flags) {
        auto* c = new QCheckBox(texto, exibe);
        c->setObjectName(QStringLiteral("chk") + QLatin1String(coluna));
        db::bindCheckBox(c, qryAdvogado, QLatin1String(coluna));
        le->addWidget(c);
    }
    l->addWidget(exibe, 0, 5, 6, 2);

    auto* login = new QGroupBox(QStringLiteral("Acesso ao portal"), tsControle);
    login->setObjectName(QStringLiteral("gbLogin"));
    auto* lg = new QGridLayout(login);
    edtLogin = edit(login, "edtLogin");
    db::bindEdit(edtLogin, qryAdvogado, QStringLiteral("Login"));
    edtSenhaLogin = edit(login, "edtSenhaLogin");
    edtSenhaLogin->setEchoMode(QLineEdit::Password);
    rotulo(lg, login, QStringLiteral("Login"), edtLogin, 0, 0);
    rotulo(lg, login, QStringLiteral("Senha"), edtSenhaLogin, 1, 0);
    // The stored digest is never shown: a typed text is a new password.
    connect(edtSenhaLogin, &QLineEdit::textEdited, this, [this] {
        ui::executa(this, [this] {
            if (!qryAdvogado->isEditing()) qryAdvogado->edit();
            m_senhaDigitada = true;
        });
    });
    l->addWidget(login, 6, 5, 3, 2);
    l->setRowStretch(14, 1);
}

QWidget* TForm_Advogado::criaBotoesFilha(QWidget* pai, db::RecordSet* rs, const QString& sufixo)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    BotoesFilha b;
    b.inserir = botao(w, ("btnInserir" + sufixo.toLatin1()).constData(), QStringLiteral("Inserir"));
    b.gravar = botao(w, ("btnGravar" + sufixo.toLatin1()).constData(), QStringLiteral("Gravar"));
    b.cancelar = botao(w, ("btnCancelar" + sufixo.toLatin1()).constData(), QStringLiteral("Cancelar"));
    b.apagar = botao(w, ("btnApagar" + sufixo.toLatin1()).constData(), QStringLiteral("Apagar"));
    for (QPushButton* p : {b.inserir, b.gravar, b.cancelar, b.apagar}) l->addWidget(p);
    l->addStretch();
    ui::conecta(b.inserir, &QPushButton::clicked, this, [this, rs] { insereFilha(rs); });
    ui::conecta(b.gravar, &QPushButton::clicked, this, [this, rs] { gravaFilha(rs); });
    ui::conecta(b.cancelar, &QPushButton::clicked, this, [rs] { rs->cancel(); });
    ui::conecta(b.apagar, &QPushButton::clicked, this, [this, rs] { apagaFilha(rs); });
    botoesFilhas.insert(rs, b);
    return w;
}

namespace {
// A child list: a grid over the record set, with the shared popup menu and
// the user's saved layout (restored when the screen is first shown).
ui_common::Grid* tabela(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas,
                        const QStringList& titulos)
{
    auto* g = new ui_common::Grid(pai);
    g->setObjectName(QLatin1String(nome));
    QList<ui_common::ColunaGrid> lista;
    for (int i = 0; i < colunas.size(); ++i) lista.append({colunas[i], titulos.value(i), 120});
    ui_common::bindGrid(g, rs, lista);
    return g;
}
} // namespace

void TForm_Advogado::criaCustos()
{
    tsCustos = new QWidget;
    tsCustos->setObjectName(QStringLiteral("tsCustos"));
    pgcPrincipal->addTab(tsCustos, QStringLiteral("Custos"));
    auto* l = new QGridLayout(tsCustos);
    auto* data = edit(tsCustos, "edtDataCusto", 547);
    db::bindEdit(data, qryCusto, QStringLiteral("data"));
    rotulo(l, tsCustos, QStringLiteral("Data"), data, 0, 0);
    auto* fixo = edit(tsCustos, "edtCustoFixo", 545);
    db::bindEdit(fixo, qryCusto, QStringLiteral("custo_fixo"));
    lblCustoFixo = new QLabel(QStringLiteral("Custo fixo:"), tsCustos);
    lblCustoFixo->setObjectName(QStringLiteral("lblCustoFixo"));
    l->addWidget(lblCustoFixo, 1, 0);
    l->addWidget(fixo, 1, 1);
    auto* indireto = edit(tsCustos, "edtCustoIndireto", 545);
    db::bindEdit(indireto, qryCusto, QStringLiteral("custo_indireto"));
    rotulo(l, tsCustos, QStringLiteral("Custo indireto:"), indireto, 2, 0);
    l->addWidget(criaBotoesFilha(tsCustos, qryCusto, QStringLiteral("Custo")), 3, 0, 1, 4);
    l->addWidget(tabela(tsCustos, "gridCustos", qryCusto, {QStringLiteral("data"), QStringLiteral("custo_fixo"),
                                                            QStringLiteral("custo_indireto")},
                        {QStringLiteral("Data"), QStringLiteral("Custo fixo"), QStringLiteral("Custo indireto")}),
                 4, 0, 1, 4);

    // The lawyer's own allocation to a client.
    auto* lblCliente = new QLabel(s("Alocação no cliente:"), tsCustos);
    lblCliente->setProperty("semCustoReceita", true);
    edtCustoCliente = edit(tsCustos, "edtCustoCliente");
    edtCustoCliente->setProperty("semCustoReceita", true);
    db::bindEdit(edtCustoCliente, qryAdvogado, QStringLiteral("CUSTO_CLIENTE"));
    auto* escolhe = botao(tsCustos, "btnCustoCliente", QStringLiteral("..."));
    escolhe->setFixedWidth(28);
    escolhe->setProperty("semCustoReceita", true);
    ui::conecta(escolhe, &QPushButton::clicked, this, [this] { escolheClienteCusto(); });
    auto* lblPerc = new QLabel(QStringLiteral("% do tempo alocado"), tsCustos);
    lblPerc->setProperty("semCustoReceita", true);
    edtCustoClientePerc = edit(tsCustos, "edtCustoClientePerc", 549);
    edtCustoClientePerc->setProperty("semCustoReceita", true);
    db::bindEdit(edtCustoClientePerc, qryAdvogado, QStringLiteral("CUSTO_CLIENTE_PERC"));
    l->addWidget(lblCliente, 0, 2);
    l->addWidget(edtCustoCliente, 0, 3);
    l->addWidget(escolhe, 0, 4);
    l->addWidget(lblPerc, 1, 2);
    l->addWidget(edtCustoClientePerc, 1, 3);

    // The cost spreadsheet.
    btnSelecionaPlanilha = botao(tsCustos, "btnSelecionaPlanilha", QStringLiteral("Selecione a Planilha"));
    btnSelecionaPlanilha->setProperty("comCustoReceita", true);
    edtPlanilha = edit(tsCustos, "edtPlanilha");
    edtPlanilha->setReadOnly(true);
    edtPlanilha->setProperty("comCustoReceita", true);
    btnImportar = botao(tsCustos, "btnImportar", QStringLiteral("Importar"));
    btnImportar->setProperty("comCustoReceita", true);
    btnImportar->setEnabled(false);
    btnGerarPlanilha = botao(tsCustos, "btnGerarPlanilha", QStringLiteral("Gerar planilha"));
    btnGerarPlanilha->setToolTip(QStringLiteral("Cria a planilha modelo para importação"));
    lblAguarde = new QLabel(s("Aguarde... Importação em andamento."), tsCustos);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->hide();
    auto* lp = new QHBoxLayout;
    lp->addWidget(btnSelecionaPlanilha);
    lp->addWidget(edtPlanilha, 1);
    lp->addWidget(btnImportar);
    lp->addWidget(btnGerarPlanilha);
    lp->addWidget(lblAguarde);
    lp->addStretch();
    l->addLayout(lp, 5, 0, 1, 5);
    ui::conecta(btnSelecionaPlanilha, &QPushButton::clicked, this, [this] { selecionaPlanilha(); });
    ui::conecta(btnImportar, &QPushButton::clicked, this, [this] { importaPlanilha(); });
    ui::conecta(btnGerarPlanilha, &QPushButton::clicked, this, [this] { geraPlanilha(); });
}

void TForm_Advogado::criaCargos()
{
    tsCargos = new QWidget;
    tsCargos->setObjectName(QStringLiteral("tsCargos"));
    pgcPrincipal->addTab(tsCargos, s("Cargos e Salários"));
    auto* l = new QGridLayout(tsCargos);
    auto* data = edit(tsCargos, "edtDtSalario", 547);
    db::bindEdit(data, qryCargo, QStringLiteral("dt_salario"));
    rotulo(l, tsCargos, QStringLiteral("Data"), data, 0, 0);
    auto* cargo = edit(tsCargos, "edtCargo");
    db::bindEdit(cargo, qryCargo, QStringLiteral("cargo"));
    rotulo(l, tsCargos, QStringLiteral("Cargo"), cargo, 1, 0);
    auto* salario = edit(tsCargos, "edtSalarioCargo", 545);
    db::bindEdit(salario, qryCargo, QStringLiteral("salario"));
    rotulo(l, tsCargos, s("Salário"), salario, 2, 0);
    l->addWidget(criaBotoesFilha(tsCargos, qryCargo, QStringLiteral("Cargo")), 3, 0, 1, 3);
    l->addWidget(tabela(tsCargos, "gridCargos", qryCargo,
                        {QStringLiteral("dt_salario"), QStringLiteral("cargo"), QStringLiteral("salario")},
                        {QStringLiteral("Data"), QStringLiteral("Cargo"), s("Salário")}),
                 4, 0, 1, 3);
}

void TForm_Advogado::criaSetores()
{
    tsSetores = new QWidget;
    tsSetores->setObjectName(QStringLiteral("tsSetores"));
    pgcPrincipal->addTab(tsSetores, QStringLiteral("Setores Alocados"));
    auto* l = new QGridLayout(tsSetores);
    auto* setor = new ui_common::ListaRestrita(tsSetores);
    setor->setObjectName(QStringLiteral("cbSetorAloc"));
    db::bindLookupCombo(setor, qrySetorAloc, QStringLiteral("Cod_Setor"), qrySetores, QStringLiteral("Codigo"),
                        QStringLiteral("Descricao"));
    // Dropped down, only active sectors are offered; the shared list stays
    // whole, so a row on an inactive sector keeps showing it.
    setor->setFiltro([this](int linha) {
        return linha < qrySetores->recordCount() && qrySetores->valueAt(linha, QStringLiteral("Ativo")).toInt() == 1;
    });
    rotulo(l, tsSetores, QStringLiteral("Setor de Custo"), setor, 0, 0);
    auto* limpa = botaoLimpa(tsSetores, "btnLimpaSetorAloc");
    l->addWidget(limpa, 0, 2);
    ui::conecta(limpa, &QPushButton::clicked, this, [this] {
        if (!qrySetorAloc->isActive() || qrySetorAloc->isEmpty()) return;
        if (!qrySetorAloc->isEditing()) qrySetorAloc->edit();
        qrySetorAloc->setValue(QStringLiteral("Cod_Setor"), QVariant());
        gravaFilha(qrySetorAloc);
    });
    auto campo = [&](const char* nome, const QString& texto, const char* coluna, int linha, int tag) {
        QLineEdit* e = edit(tsSetores, nome, tag);
        db::bindEdit(e, qrySetorAloc, QLatin1String(coluna));
        rotulo(l, tsSetores, texto, e, linha, 0);
        return e;
    };
    campo("edtDataEntradaSetor", s("Data de entrada no setor de custo"), "DataEntrada", 1, 547);
    campo("edtDataSaidaSetor", s("Data de saída do setor de custo"), "DataSaida", 2, 547);
    campo("edtHorasDia", QStringLiteral("Horas/Dia"), "HorasDia", 3, 549);
    campo("edtPercentExterna", QStringLiteral("% Aloc. Externa"), "PercentAlocacaoExterna", 4, 549);
    campo("edtPercentNoSetor", QStringLiteral("% no Setor"), "PercentNoSetor", 5, 549);
    l->addWidget(criaBotoesFilha(tsSetores, qrySetorAloc, QStringLiteral("Setor")), 6, 0, 1, 3);
    l->addWidget(tabela(tsSetores, "gridSetores", qrySetorAloc,
                        {QStringLiteral("DescSetor"), QStringLiteral("DataEntrada"), QStringLiteral("DataSaida"),
                         QStringLiteral("HorasDia"), QStringLiteral("PercentAlocacaoExterna"),
                         QStringLiteral("PercentNoSetor")},
                        {QStringLiteral("Setor"), QStringLiteral("Entrada"), s("Saída"), QStringLiteral("Horas/Dia"),
                         QStringLiteral("% Aloc. Externa"), QStringLiteral("% no Setor")}),
                 7, 0, 1, 3);
}

void TForm_Advogado::criaValores()
{
    tsValores = new QWidget;
    tsValores->setObjectName(QStringLiteral("tsValores"));
    pgcPrincipal->addTab(tsValores, QStringLiteral("Valores"));
    auto* l = new QVBoxLayout(tsValores);
    qryClientes->open();
    gridClientes = tabela(tsValores, "gridClientes", qryClientes,
                          {QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Razao")},
                          {s("Código"), QStringLiteral("Nome"), s("Razão Social")});
    gridClientes->view()->viewport()->installEventFilter(this);
    l->addWidget(gridClientes, 1);
    auto* linha = new QHBoxLayout;
    auto* tipo = new QComboBox(tsValores);
    tipo->setObjectName(QStringLiteral("cbTipoRem"));
    tipo->addItems({QString(), QStringLiteral("Sem Remun."), QStringLiteral("Sobre Hora"), QStringLiteral("Do Cliente")});
    db::bindComboBox(tipo, qryHoras, QStringLiteral("TipoRem"));
    auto* perc = edit(tsValores, "edtPercentual", 545);
    db::bindEdit(perc, qryHoras, QStringLiteral("Percentual"));
    auto* hora = edit(tsValores, "edtHoraTrab", 545);
    db::bindEdit(hora, qryHoras, QStringLiteral("HoraTrab"));
    linha->addWidget(new QLabel(s("Remuneração"), tsValores));
    linha->addWidget(tipo);
    linha->addWidget(new QLabel(QStringLiteral("Percentual"), tsValores));
    linha->addWidget(perc);
    linha->addWidget(new QLabel(QStringLiteral("Valor da Hora"), tsValores));
    linha->addWidget(hora);
    l->addLayout(linha);
    auto* botoes = criaBotoesFilha(tsValores, qryHoras, QStringLiteral("Valores"));
    botoesFilhas[qryHoras].gravar->setText(QStringLiteral("G&ravar"));
    botoesFilhas[qryHoras].apagar->setText(QStringLiteral("A&pagar"));
    botoesFilhas[qryHoras].cancelar->setText(QStringLiteral("Cance&lar"));
    botoesFilhas[qryHoras].inserir->hide();
    l->addWidget(botoes);
    gridHoras = tabela(tsValores, "gridHoras", qryHoras,
                       {QStringLiteral("Cliente"), QStringLiteral("RazaoCliente"), QStringLiteral("TipoRem"),
                        QStringLiteral("Percentual"), QStringLiteral("HoraTrab")},
                       {QStringLiteral("Cliente"), s("Razão Social"), s("Remuneração"), QStringLiteral("Percentual"),
                        QStringLiteral("Valor da Hora")});
    gridHoras->view()->viewport()->setAcceptDrops(true);
    gridHoras->view()->viewport()->installEventFilter(this);
    l->addWidget(gridHoras, 1);
}

void TForm_Advogado::inicia()
{
    FiltrosAdvogado nenhum;
    nenhum.nenhum = true;
    abrePesquisa(nenhum);
}

void TForm_Advogado::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_layoutRestaurado) return;
    m_layoutRestaurado = true;
    // The screen opens maximised in the main window's area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->showMaximized();
    ui::executa(this, [this] {
        ui_common::ConfiguraGrid(cxGridAdvogado);
        ui_common::RestauraLayoutGrid(this, cxGridAdvogado);
        for (ui_common::Grid* g : gradesFilhas()) ui_common::RestauraLayoutGrid(this, g);
    });
}

bool TForm_Advogado::eventFilter(QObject* watched, QEvent* event)
{
    if (gridClientes && watched == gridClientes->view()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex i = gridClientes->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const QModelIndex fonte = gridClientes->gridModel()->sourceIndex(i);
        if (fonte.isValid()) {
            const QString cliente = qryClientes->valueAt(fonte.row(), QStringLiteral("Codigo")).toString();
            gridClientes->setCurrent(i);
            auto* dados = new QMimeData;
            dados->setData(mimeCliente, cliente.toUtf8());
            auto* drag = new QDrag(gridClientes);
            drag->setMimeData(dados);
            drag->exec(Qt::CopyAction);
            return true;
        }
    }
    if (gridHoras && watched == gridHoras->view()->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (e->mimeData()->hasFormat(mimeCliente)) {
                e->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            const QString cliente = QString::fromUtf8(e->mimeData()->data(mimeCliente));
            e->acceptProposedAction();
            ui::executa(this, [this, cliente] { adicionaClienteValores(cliente); });
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QList<ui_common::Grid*> TForm_Advogado::gradesFilhas() const
{
    QList<ui_common::Grid*> out;
    for (const char* nome : {"gridCustos", "gridCargos", "gridSetores", "gridClientes", "gridHoras"})
        if (auto* g = findChild<ui_common::Grid*>(QLatin1String(nome))) out << g;
    return out;
}

// The grid's current row follows the lawyer list's (a search, a locate).
void TForm_Advogado::sincronizaGrid()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    QAbstractItemModel* m = cxGridAdvogado->gridModel();
    for (int i = 0; i < m->rowCount(); ++i) {
        const QModelIndex idx = m->index(i, 0);
        if (idx.data(ui_common::GridModel::SourceRowRole).toInt() != qryAdvogado->row()) continue;
        if (cxGridAdvogado->currentIndex().row() == i) return;
        m_sincronizando = true;
        cxGridAdvogado->setCurrent(idx);
        m_sincronizando = false;
        return;
    }
}

// ---- Search -------------------------------------------------------------

FiltrosAdvogado TForm_Advogado::filtros() const
{
    FiltrosAdvogado f;
    f.nome = edtPesqNome->text().trimmed();
    f.razao = edtPesqRazao->text().trimmed();
    f.uf = edtPesqUF->text().trimmed();
    f.cidade = edtPesqCidade->text().trimmed();
    f.codigo = proc->text().trimmed();
    f.status = ComboBox_Status->currentText().trimmed();
    f.unidade = cbPesqUnidade->currentData().toString();
    f.incluiSemUnidade = chkSemUnidade->isChecked();
    f.grupo = cbPesqGrupo->currentData().toString();
    f.entradaDe = dataDigitada(edtEntradaDe);
    f.entradaAte = dataDigitada(edtEntradaAte);
    f.saidaDe = dataDigitada(edtSaidaDe);
    f.saidaAte = dataDigitada(edtSaidaAte);
    f.cargo = edtPesqCargo->text().trimmed();
    static const OperadorSalario ops[] = {OperadorSalario::Nenhum, OperadorSalario::Igual, OperadorSalario::Diferente,
                                          OperadorSalario::Maior,  OperadorSalario::Menor, OperadorSalario::Entre};
    f.operador = ops[qBound(0, cbOperadorSalario->currentIndex(), 5)];
    if (!edtSalario1->text().trimmed().isEmpty()) f.salario1 = Currency::parseBr(edtSalario1->text().trimmed());
    if (!edtSalario2->text().trimmed().isEmpty()) f.salario2 = Currency::parseBr(edtSalario2->text().trimmed());
    f.somenteCorrespondentes = chkCorrespondentes->isChecked();
    f.somenteBackOffice = chkBackOffice->isChecked();
    f.ordem = rbNome->isChecked()     ? FiltrosAdvogado::Ordem::Nome
              : rbStatus->isChecked() ? FiltrosAdvogado::Ordem::Status
                                      : FiltrosAdvogado::Ordem::Codigo;
    return f;
}

void TForm_Advogado::abrePesquisa(const FiltrosAdvogado& f)
{
    const ConsultaAdvogados c = MontaPesquisaAdvogados(f);
    qryAdvogado->close();
    qryAdvogado->setSql(c.sql);
    qryAdvogado->clearParams();
    for (auto it = c.params.begin(); it != c.params.end(); ++it) qryAdvogado->setParam(it.key(), it.value());
    qryAdvogado->open();
    qryAdvogado->first();
    lblQuantidade->setText(QStringLiteral("Quantidade: %1").arg(qryAdvogado->recordCount()));
    abreListasFilhas();
    qryTipoServico->close();
    qryTipoServico->open();
    estadoMudou();
}

void TForm_Advogado::SpeedButton3Click()
{
    if (qryAdvogado->isEditing()) return;
    abrePesquisa(filtros());
}

void TForm_Advogado::SpeedButton5Click()
{
    for (QLineEdit* e : tsPesquisa->findChildren<QLineEdit*>()) e->clear();
    for (QComboBox* c : tsPesquisa->findChildren<QComboBox*>()) c->setCurrentIndex(0);
    for (QCheckBox* c : tsPesquisa->findChildren<QCheckBox*>()) c->setChecked(false);
    chkSemUnidade->setEnabled(false);
    rbCodigo->setChecked(true);
}

void TForm_Advogado::abreListasFilhas()
{
    const bool pronto = qryAdvogado->isActive() && !qryAdvogado->isEditing();
    const QString codigo = pronto && !qryAdvogado->isEmpty() ? qryAdvogado->value(QStringLiteral("Codigo")).toString()
                                                              : QString();
    for (db::RecordSet* rs : {qryCusto, qryCargo, qrySetorAloc, qryHoras}) {
        if (!pronto) continue;
        rs->close();
        rs->setParam(QStringLiteral("adv"), codigo);
        rs->open();
        estadoFilhaMudou(rs);
    }
}

// ---- State --------------------------------------------------------------

void TForm_Advogado::estadoMudou()
{
    const db::DataSetState st = qryAdvogado->state();
    const bool ativo = st != db::DataSetState::Inactive;
    const bool editando = qryAdvogado->isEditing();
    btnOK->setEnabled(true);
    btnGravar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnApagar->setEnabled(ativo && !editando && !qryAdvogado->isEmpty());
    btnInserir->setEnabled(!editando);
    btnTrocaCodigo->setEnabled(ativo && !editando && !qryAdvogado->isEmpty());
    btnCopiaFornecedor->setEnabled(ativo && !editando && !qryAdvogado->isEmpty());
    cxGridAdvogado->setEnabled(!editando);
    edtCodigo->setReadOnly(st == db::DataSetState::Edit);
    SpeedButton3->setEnabled(!editando);
}

void TForm_Advogado::estadoFilhaMudou(db::RecordSet* rs)
{
    const auto it = botoesFilhas.constFind(rs);
    if (it == botoesFilhas.constEnd()) return;
    const bool editando = rs->isEditing();
    it->inserir->setEnabled(!editando && rs->isActive());
    it->gravar->setEnabled(editando);
    it->cancelar->setEnabled(editando);
    it->apagar->setEnabled(!editando && rs->isActive() && !rs->isEmpty());
}

// ---- Record -------------------------------------------------------------

void TForm_Advogado::insere()
{
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoGravar))) return;
    if (!qryAdvogado->isActive()) qryAdvogado->open();
    pgcPrincipal->setCurrentWidget(tsDados);
    qryAdvogado->append();
    m_senhaDigitada = false;
    edtSenhaLogin->clear();
    edtCodigo->setFocus();
}

void TForm_Advogado::antesDeEditar(db::RecordSet& r)
{
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoEditar))) throw ui::Abort();
    m_codigoInicial = r.value(QStringLiteral("Codigo")).toString();
    m_statusInicial = r.value(QStringLiteral("Status")).toString();
    m_senhaDigitada = false;
    core::GravaSeg(QStringLiteral("TAdvogado"), QStringLiteral("Alterar"), m_codigoInicial,
                   r.value(QStringLiteral("Nome")).toString(), r.value(QStringLiteral("Razao")).toString(),
                   Currency::fromVariant(r.value(QStringLiteral("Hora"))));
}

void TForm_Advogado::antesDeGravar(db::RecordSet& r)
{
    db::Database db = core::database();
    const bool insercao = r.state() == db::DataSetState::Insert;
    const QString statusNovo = r.value(QStringLiteral("Status")).toString();
    const QString statusAntigo = insercao ? QString() : r.fieldByName(QStringLiteral("Status")).oldValue().toString();
    const QString codigoAntigo = insercao ? QString() : r.fieldByName(QStringLiteral("Codigo")).oldValue().toString();
    if (!insercao && statusNovo == QLatin1String("Inativo") && statusAntigo != statusNovo) {
        const DecisaoInativacao d = DecideInativacao(ContaVinculosInativacao(db, codigoAntigo), m_permiteInativar);
        for (const QString& aviso : d.avisos) ui::warning(aviso, s(kCaptionGravacao));
        if (d.recusa) {
            r.setValue(QStringLiteral("Status"), statusAntigo);
            throw ui::Abort();
        }
    }
    if (!insercao && BloqueioRoleta(db, codigoAntigo, statusAntigo, statusNovo)) {
        ui::warning(s("Este advogado está vinculado a um grupo de segurança que utiliiza roleta de prazos.\rEle é o "
                      "único advogado ativo desse grupo, portanto, seu status não poderá ser alterado."),
                    s(kCaptionGravacao));
        r.setValue(QStringLiteral("Status"), statusAntigo);
        throw ui::Abort();
    }
    if (insercao) r.setValue(QStringLiteral("Codigo"), r.value(QStringLiteral("Codigo")).toString().trimmed());
    if (r.value(QStringLiteral("Razao")).toString().trimmed().isEmpty()) {
        ui::information(s("Preencha o campo Razão Social"));
        throw ui::Abort();
    }
    const QString login = r.value(QStringLiteral("Login")).toString();
    if (login != r.fieldByName(QStringLiteral("Login")).oldValue().toString() && !VerificaLoginPortal(login))
        throw ui::Abort();
    if (m_senhaDigitada) {
        QVariant gravar;
        if (!SenhaPortalParaGravar(login, edtSenhaLogin->text(), gravar)) throw ui::Abort();
        r.setValue(QStringLiteral("SenhaLogin"), gravar);
        if (!gravar.isNull()) r.setValue(QStringLiteral("CodPerfilLogin"), 3);
    }
    if (!ui_common::VerificaCamposObrigatorios(this, &r, QStringLiteral("Cadastro de Advogado"))) throw ui::Abort();
    // The update finds the row by its key: a row another user changed
    // since it was read is reported instead of being overwritten.
    if (!insercao) {
        QString mensagem;
        if (core::VerificaAlteracaoConcorrente(r, QStringLiteral("Rirod_Advogado"), QStringLiteral("id_advogado"),
                                               mensagem, true, false, QStringLiteral("Cadastro de Advogado"),
                                               r.value(QStringLiteral("id_advogado")))) {
            ui::warning(mensagem);
            throw ui::Abort();
        }
    }
    const QString codigo = r.value(QStringLiteral("Codigo")).toString();
    const bool marvik = AjusteDosRegistros(m_instalacao).contaBancariaDoAdvogado;
    if (!m_multiplasMoedas && marvik) {
        if (insercao) {
            r.setValue(QStringLiteral("ContaBancaria"), codigo);
        } else {
            const QString conta = r.value(QStringLiteral("ContaBancaria")).toString();
            if (!conta.isEmpty() && conta != r.fieldByName(QStringLiteral("ContaBancaria")).oldValue().toString() &&
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM rirod_banco WHERE Codigo = :c"), {{QStringLiteral("c"), conta}})
                        .toInt() == 0) {
                ui::information(s("Conta bancária deste advogado não existe."));
                throw ui::Abort();
            }
            if (codigo != codigoAntigo)
                ui::information(s("O código deste advogado foi alterado, caso deseje que sua conta bancária possua o "
                                  "mesmo código do advogado, você deverá acessar o cadastro de Contas Bancárias e "
                                  "alterar seu código manualmente."));
            if (r.value(QStringLiteral("Nome")).toString() != r.fieldByName(QStringLiteral("Nome")).oldValue().toString())
                ui::information(s("O nome deste advogado foi alterado, caso deseje que sua conta bancária possua o "
                                  "mesmo nome do advogado, você deverá acessar o cadastro de Contas Bancárias e "
                                  "alterar sua descrição manualmente."));
        }
    }
    m_auditoriaPendente = AuditoriaGravacao({codigo, r.value(QStringLiteral("Nome")).toString(),
                                             r.value(QStringLiteral("Razao")).toString(),
                                             Currency::fromVariant(r.value(QStringLiteral("Hora"))), statusAntigo,
                                             statusNovo},
                                            insercao, m_multiplasMoedas);
    m_insercao = insercao;
    m_codigoGravado = codigo;
}

void TForm_Advogado::depoisDeEscrever(db::RecordSet& r)
{
    db::Database db = core::database();
    if (m_insercao && !m_multiplasMoedas && AjusteDosRegistros(m_instalacao).contaBancariaDoAdvogado) {
        // The lawyer's own bank account; an account that cannot be made is no reason to refuse the lawyer.
        try {
            db::Transaction t(db);
            db.exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, DaEmpresa, Caixa) VALUES (:c, :d, 1, 0)"),
                    {{QStringLiteral("c"), m_codigoGravado}, {QStringLiteral("d"), r.value(QStringLiteral("Nome"))}});
            t.commit();
        } catch (const std::exception&) {
        }
    }
    for (const LinhaAuditoria& l : m_auditoriaPendente)
        core::GravaSegNaConexao(db, core::session().userCode, QStringLiteral("TAdvogado"), l.operacao, l.par1, l.par2,
                                l.cliente, l.valor);
    m_auditoriaPendente.clear();
}

bool TForm_Advogado::grava()
{
    if (!qryAdvogado->isEditing()) return true;
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoGravar))) return false;
    core::DefineChaveGravacao(*qryAdvogado, QStringLiteral("Codigo"));
    if (!core::SalvaDataSet(*qryAdvogado, QStringLiteral("Rirod_Advogado"))) return false;
    m_senhaDigitada = false;
    edtSenhaLogin->clear();
    AdvogadoParaFornecedor(core::database(), m_codigoGravado, ModoSincronizacao::Automatico, m_insercao);
    if (m_insercao && !m_codigoGravado.isEmpty()) {
        SpeedButton5Click();
        proc->setText(m_codigoGravado);
        SpeedButton3Click();
    } else {
        qryAdvogado->locate(QStringLiteral("Codigo"), m_codigoGravado);
    }
    lblQuantidade->setText(QStringLiteral("Quantidade: %1").arg(qryAdvogado->recordCount()));
    abreListasFilhas();
    return true;
}

void TForm_Advogado::auditoria(const QString& operacao)
{
    core::GravaSeg(QStringLiteral("TAdvogado"), operacao, qryAdvogado->value(QStringLiteral("Codigo")).toString(),
                   qryAdvogado->value(QStringLiteral("Nome")).toString(),
                   qryAdvogado->value(QStringLiteral("Razao")).toString(),
                   Currency::fromVariant(qryAdvogado->value(QStringLiteral("Hora"))));
}

void TForm_Advogado::cancela()
{
    if (!qryAdvogado->isEditing()) return;
    if (core::RegistroAlterado(*qryAdvogado) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    auditoria(QStringLiteral("Alt.Cance"));
    qryAdvogado->cancel();
    m_senhaDigitada = false;
    edtSenhaLogin->clear();
    abreListasFilhas();
}

void TForm_Advogado::apaga()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoApagar), false)) {
        ui::information(QStringLiteral("O Advogado/escritório não pode ser apagado, consulte o Administrador"));
        return;
    }
    db::Database db = core::database();
    const QString codigo = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    const bool fornecedor = FornecedorDoAdvogado(db, codigo);
    const QString pergunta = fornecedor ? s("Existe um Fornecedor de mesmo código deste Advogado. Ao apagar o "
                                            "Advogado, o Fornecedor ainda permanecerá. Apagar Advogado mesmo "
                                            "assim(não recomendado)?")
                                        : s("Apagar este registro (não recomendado)?");
    if (!ui::confirm(pergunta, {}, ui::PromptKind::Confirmation, ui::Answer::No)) return;
    if (core::VerificaVinculosExclusao(db, QString(), codigo, true)) return;
    auditoria(QStringLiteral("Apagar"));
    if (core::ApagaDataSet(*qryAdvogado)) SpeedButton3Click();
}

// "Copiar p/ Fornecedor": creates or updates the supplier of the lawyer's code.
void TForm_Advogado::copiaFornecedor()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    if (!ui::confirm(s("Criar/Atualizar Fornecedor a partir deste advogado? "), QStringLiteral("Criar Advogado/Fornecedor"),
                     ui::PromptKind::Warning))
        return;
    bool insercao = false;
    AdvogadoParaFornecedor(core::database(), qryAdvogado->value(QStringLiteral("Codigo")).toString(),
                           ModoSincronizacao::Botao, insercao);
}

void TForm_Advogado::ok()
{
    if (qryAdvogado->isEditing()) {
        if (ui_common::acessoPermitido(QLatin1String(a::AdvogadoOK), false)) {
            if (!grava()) return;
        } else {
            qryAdvogado->cancel();
        }
    }
    close();
}

void TForm_Advogado::trocaCodigo()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    const QString antigo = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    const auto resposta = ui::prompts().input(s("Troca de código"), s("Novo Código"), QString());
    if (!resposta || resposta->trimmed().isEmpty()) return;
    const QString novo = resposta->trimmed();
    db::Database db = core::database();
    if (const auto recusa = RecusaNovoCodigoAdvogado(db, novo)) {
        ui::warning(*recusa);
        return;
    }
    const bool fornecedor = FornecedorDoAdvogado(db, antigo);
    if (fornecedor &&
        !ui::confirm(s("O código ") + antigo + s(" deste Advogado está associado a um Fornecedor. \r") +
                         s("O código do fornecedor permanecerá o anterior. \r") + s("Mudar o código do advogado para ") +
                         novo + s(" mesmo assim?"),
                     QStringLiteral("Advogado/Fornecedor")))
        return;
    const QString titulo = s("** TROCA DE CÓDIGO **");
    if (!ui::confirm(s("Confirma a troca do código de ") + antigo + s(" para ") + novo, titulo)) return;
    ui::information(s("Este procedimento poderá ser demorado! Por favor aguarde a finalização."), titulo);
    try {
        TrocaCodigoAdvogado(db, antigo, novo);
    } catch (const std::exception& e) {
        ui::error(s("Erro ao trocar código.\r") + QString::fromUtf8(e.what()));
        return;
    }
    ui::information(s("Troca de código finalizada!\rAs tabelas devem ser atualizadas."), titulo);
    if (!proc->text().isEmpty()) proc->setText(novo);
    SpeedButton3Click();
    qryAdvogado->locate(QStringLiteral("Codigo"), novo);
    if (db::RecordSet* cache = core::datamGer().lookup(QStringLiteral("TAdvogado"))) {
        cache->close();
        cache->open();
    }
}

void TForm_Advogado::abreGED()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    const QString codigo = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    if (!codigo.isEmpty()) ui_common::AbreGED(QStringLiteral("Advogados"), codigo);
}

void TForm_Advogado::exporta() { ui_common::ExportaCxGrid(cxGridAdvogado); }

void TForm_Advogado::imprime()
{
    if (!qryAdvogado->isActive()) return;
    auto rel = ListagemAdvogados(*qryAdvogado, ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, s("RELATÓRIO DE ADVOGADOS"));
}

void TForm_Advogado::imprimeSalarios()
{
    db::Database db = core::database();
    auto rel = ListagemSalarios(db, FiltrosRelatorioCargos(filtros()), ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, s("Listagem de Salários - Advogados"));
}

void TForm_Advogado::imprimeCargos()
{
    db::Database db = core::database();
    auto rel = ListagemPorUnidade(db, FiltrosRelatorioCargos(filtros()), ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, QStringLiteral("Listagem de Advogados por Unidade"));
}

void TForm_Advogado::escolheContaBancaria()
{
    if (!qryAdvogado->isActive()) return;
    if (!qryAdvogado->isEditing()) {
        if (qryAdvogado->isEmpty()) return;
        qryAdvogado->edit();
    }
    const QString atual = qryAdvogado->value(QStringLiteral("ContaBancaria")).toString();
    const QString conta = ui_common::escolheCodigo(QStringLiteral("IniciaBanAtivo"), atual);
    if (conta != atual) qryAdvogado->setValue(QStringLiteral("ContaBancaria"), conta);
}

void TForm_Advogado::escolheClienteCusto()
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    const bool jaEditando = qryAdvogado->isEditing();
    if (!jaEditando) qryAdvogado->edit();
    const QString atual = qryAdvogado->value(QStringLiteral("CUSTO_CLIENTE")).toString();
    const QString cliente = ui_common::escolheCodigo(QStringLiteral("Iniciacli"), edtCustoCliente->text());
    if (cliente == atual) {
        if (!jaEditando) qryAdvogado->cancel();
        return;
    }
    qryAdvogado->setValue(QStringLiteral("CUSTO_CLIENTE"), cliente);
}

void TForm_Advogado::limpaCampo(const QString& campo)
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty()) return;
    if (qryAdvogado->value(campo).toString().isEmpty()) return;
    if (!qryAdvogado->isEditing()) qryAdvogado->edit();
    qryAdvogado->setValue(campo, QVariant());
    if (campo == QLatin1String("Setor")) qryAdvogado->setValue(QStringLiteral("DescSetor"), QVariant());
    core::GravaDataSet(*qryAdvogado, QStringLiteral("Rirod_Advogado"));
}

// ---- Child lists --------------------------------------------------------

QString TForm_Advogado::aba(db::RecordSet* rs) const
{
    if (rs == qryCusto) return QStringLiteral("Custos");
    if (rs == qryCargo) return s("Cargos e Salários");
    if (rs == qrySetorAloc) return QStringLiteral("Setores Alocados");
    return QStringLiteral("Valores");
}

void TForm_Advogado::insereFilha(db::RecordSet* rs)
{
    if (!qryAdvogado->isActive() || !rs->isActive()) return;
    if (qryAdvogado->isEditing()) {
        const QString msg = rs == qryCusto ? s("É necessário gravar as edições realizadas no advogado, antes de inserir os Custos.")
                            : rs == qryCargo
                                ? s("É necessário gravar as edições realizadas no advogado, antes de inserir os Cargos e Salários.")
                                : s("É necessário gravar as edições realizadas no advogado, antes de inserir os setores.");
        ui::information(msg);
        return;
    }
    if (rs == qryCusto || rs == qrySetorAloc) {
        if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoGravar))) return;
    } else if (rs == qryCargo) {
        if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoCargoInserir))) return;
    }
    rs->append();
    const QString codigo = qryAdvogado->isEmpty() ? QString() : qryAdvogado->value(QStringLiteral("Codigo")).toString();
    const QString campo = rs == qryCusto || rs == qryCargo ? QStringLiteral("advogado")
                          : rs == qrySetorAloc             ? QStringLiteral("Cod_Advogado")
                                                           : QStringLiteral("Advogado");
    rs->setValue(campo, codigo);
}

void TForm_Advogado::adicionaClienteValores(const QString& cliente)
{
    if (!qryAdvogado->isActive() || qryAdvogado->isEmpty() || qryAdvogado->isEditing()) return;
    const QString advogado = qryAdvogado->value(QStringLiteral("Codigo")).toString();
    if (advogado.isEmpty() || cliente.isEmpty()) return;
    if (qryHoras->isEditing()) return;
    qryHoras->append();
    qryHoras->setValue(QStringLiteral("Advogado"), advogado);
    qryHoras->setValue(QStringLiteral("Cliente"), cliente);
    qryHoras->setValue(QStringLiteral("RazaoCliente"), qryClientes->lookup(QStringLiteral("Codigo"), {cliente},
                                                                           QStringLiteral("Razao")));
    if (auto* e = findChild<QComboBox*>(QStringLiteral("cbTipoRem"))) e->setFocus();
}

void TForm_Advogado::antesDeGravarFilha(db::RecordSet& r, const QString& nomeAba)
{
    // The child-row guard.
    if (!qryAdvogado->isActive()) throw ui::Abort();
    const QString codigo = qryAdvogado->isEmpty() ? QString() : qryAdvogado->value(QStringLiteral("Codigo")).toString();
    if (codigo.isEmpty() && r.state() == db::DataSetState::Insert) {
        ui::information(s("Conclua a alteração/inclusão no advogado atual antes de executar uma manutenção em '") +
                        nomeAba + QStringLiteral("'."));
        throw ui::Abort();
    }
    if (&r == qryCusto) {
        if (!r.value(QStringLiteral("data")).toDate().isValid()) {
            ui::information(QStringLiteral("Informe a data a ser utilizada."));
            throw ui::Abort();
        }
        for (const char* c : {"custo_fixo", "custo_indireto"})
            if (r.value(QLatin1String(c)).isNull()) r.setValue(QLatin1String(c), QVariant::fromValue(Currency()));
    } else if (&r == qryCargo) {
        if (!r.value(QStringLiteral("dt_salario")).toDate().isValid() ||
            r.value(QStringLiteral("cargo")).toString().trimmed().isEmpty() || r.value(QStringLiteral("salario")).isNull()) {
            ui::information(s("Todos os campos são obrigatórios."));
            throw ui::Abort();
        }
    } else if (&r == qrySetorAloc) {
        AlocacaoSetor a;
        a.setor = r.value(QStringLiteral("Cod_Setor")).toString();
        a.entrada = r.value(QStringLiteral("DataEntrada")).toDate();
        a.saida = r.value(QStringLiteral("DataSaida")).toDate();
        if (!r.value(QStringLiteral("HorasDia")).isNull()) a.horasDia = r.value(QStringLiteral("HorasDia")).toInt();
        if (!r.value(QStringLiteral("PercentAlocacaoExterna")).isNull())
            a.percentExterno = r.value(QStringLiteral("PercentAlocacaoExterna")).toInt();
        if (const auto recusa = ConfereAlocacao(a)) {
            ui::information(*recusa);
            throw ui::Abort();
        }
    } else if (&r == qryHoras) {
        r.setValue(QStringLiteral("Advogado"), codigo);
    }
}

bool TForm_Advogado::gravaFilha(db::RecordSet* rs)
{
    if (!rs->isEditing()) return true;
    if (rs == qryCusto || rs == qrySetorAloc)
        if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoGravar))) return false;
    core::TrataErroGravacao trata;
    if (rs == qryCusto) {
        // A second cost of the lawyer on one date is told in the registry's
        // words; any other failure with the database's.
        trata = [](const std::exception& e) {
            const auto* erro = dynamic_cast<const db::DbError*>(&e);
            if (erro && erro->kind() == db::ErrorKind::UniqueViolation)
                ui::information(s("Não foi possível cadastrar este custo.\rFavor verificar se já existe registro nesta "
                                  "data para este advogado"));
            else
                ui::error(s("Não foi possível cadastrar este custo.\rErro: ") + QString::fromUtf8(e.what()));
        };
    } else if (rs == qrySetorAloc) {
        trata = [](const std::exception& e) {
            ui::error(s("Não foi possível cadastrar este setor de custo.\rErro: ") + QString::fromUtf8(e.what()));
        };
    }
    if (!core::SalvaDataSet(*rs, {}, true, trata)) return false;
    if (rs == qrySetorAloc) {
        const QVariant chave = rs->value(QStringLiteral("Codigo"));
        rs->close();
        rs->open();
        rs->locate(QStringLiteral("Codigo"), chave);
    }
    return true;
}

void TForm_Advogado::apagaFilha(db::RecordSet* rs)
{
    if (!rs->isActive() || rs->isEmpty() || rs->isEditing()) return;
    if (qryAdvogado->isEditing()) {
        const QString msg = rs == qryCusto ? s("É necessário gravar as edições realizadas no advogado, antes de apagar os Custos.")
                            : rs == qryCargo
                                ? s("É necessário gravar as edições realizadas no advogado, antes de apagar os Cargos e Salários.")
                                : s("É necessário gravar as edições realizadas no advogado, antes de apagar o setor de custo.");
        ui::information(msg);
        return;
    }
    if (rs == qryCusto || rs == qrySetorAloc) {
        if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoApagar))) return;
    } else if (rs == qryCargo) {
        if (!ui_common::acessoPermitido(QLatin1String(a::AdvogadoCargoApagar))) return;
    }
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    core::ApagaDataSet(*rs);
}

// ---- Cost spreadsheet ---------------------------------------------------

void TForm_Advogado::selecionaPlanilha()
{
    const QString caminho =
        ui::prompts().openFile(QStringLiteral("Selecione a Planilha"), QString(), QStringLiteral("Planilha Excel (*.xls *.xlsx)"));
    if (caminho.isEmpty()) return;
    edtPlanilha->setText(caminho);
    carregaPlanilha(caminho);
}

bool TForm_Advogado::carregaPlanilha(const QString& caminho)
{
    btnImportar->setEnabled(false);
    ui::MostraMensagem(QStringLiteral("Aguarde, carregando dados da planilha..."));
    try {
        m_planilha = spreadsheet::readFirstSheet(caminho);
    } catch (const std::exception&) {
        ui::FechaMensagem();
        ui::error(QStringLiteral("Erro ao tentar abrir a planilha."));
        return false;
    }
    ui::FechaMensagem();
    btnImportar->setEnabled(true);
    return true;
}

void TForm_Advogado::importaPlanilha()
{
    const bool substituir =
        ui::confirm(s("Atenção! \rCaso alguma data na planilha já exista no Lavrix para o advogado, deseja substituir "
                      "pelo valor da planilha?"),
                    {}, ui::PromptKind::Confirmation, ui::Answer::No);
    if (!ui::confirm(s("Confirma importação dos custos para todos os advogados cadastrados na planilha?"))) return;
    lblAguarde->show();
    const LayoutCustos layout =
        AjusteDosRegistros(m_instalacao).planilhaCustosPropria ? LayoutCustos::Marvik : LayoutCustos::Padrao;
    db::Database db = core::database();
    const ResultadoImportacao r = ImportaCustos(db, m_planilha, layout, substituir);
    for (int i = 0; i < r.erros.size(); ++i) {
        if (i == 0 && layout == LayoutCustos::Marvik) lblAguarde->hide();
        ui::error(r.erros.at(i));
    }
    lblAguarde->hide();
    ui::information(s("Importação finalizada! Pesquise os advogados novamente para visualizar os dados importados."));
    btnImportar->setEnabled(false);
}

void TForm_Advogado::geraPlanilha()
{
    QString caminho = ui::prompts().saveFile(QStringLiteral("Planilha Modelo de Custos"),
                                             QStringLiteral("Planilha de Custos Advogados.xlsx"),
                                             QStringLiteral("Excel (*.xlsx);;Excel (*.xls)"));
    if (caminho.isEmpty()) return;
    // The file is always written as xlsx, so it carries that extension.
    if (caminho.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) caminho += QLatin1Char('x');
    else if (!caminho.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) caminho += QStringLiteral(".xlsx");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        GeraPlanilhaModelo(caminho);
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        ui::error(QStringLiteral("Erro ao criar a planilha!"));
        return;
    }
    QApplication::restoreOverrideCursor();
    ui::information(QStringLiteral("Planilha modelo criada com sucesso!"));
}

} // namespace lavrix::registries
