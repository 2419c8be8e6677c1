#include "folders_quick/consultive/tfrmpastasimplificada_consultivo.h"
#include "folders_quick/consultive/painelpesquisaconsultivo.h"
#include "ui_common/telaslancamentopasta.h"
#include "ui_common/ajustelayout.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/routines/unidades.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/movements/prazosmovimento.h"
#include "folders/parties/regraspastas.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telafatminimopastas.h"
#include "folders/rules/diferencaspasta.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::ColumnType;
using db::DataSetState;
using ui_common::botao;
using ui_common::ListaRestrita;

namespace {

// The tags "Limpar" empties (search filters 10, the entry dates 547).
constexpr int kTagFiltro = 10;
constexpr int kTagDatas = 547;

QPointer<TfrmPastaSimplificada_Consultivo>& referenciaGlobal()
{
    static QPointer<TfrmPastaSimplificada_Consultivo> p;
    return p;
}

QString texto(const QVariant& v) { return textoValor(v); }
using ::lavrix::text::s;

QHBoxLayout* linha(std::initializer_list<QWidget*> ws) { return linhaControles(ws); }


ListaRestrita* lista(QWidget* pai, const char* nome)
{
    auto* c = new ListaRestrita(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}


// Colours of the deadline lists by their Flag and correspondent status.
QTableView* grade(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas)
{
    QTableView* v = gradeNomeada(pai, nome, rs, colunas);
    v->horizontalHeader()->setStretchLastSection(true);
    QObject::connect(rs, &db::RecordSet::rowsReset, v, [v] { v->resizeColumnsToContents(); });
    return v;
}

} // namespace

TfrmPastaSimplificada_Consultivo* TfrmPastaSimplificada_Consultivo::instancia() { return referenciaGlobal().data(); }

namespace {

// What each installation shows of the consultive folder screen.
const std::vector<ui_common::AjusteLayout>& ajustesPastaConsultivo()
{
    using T = ui_common::AjusteTipo;
    static const std::vector<ui_common::AjusteLayout> tabela = {
        {"QuillonSP|QuillonBH", "lblEmpreendimento", T::Legenda, "Classificação"},
    };
    return tabela;
}

} // namespace

TfrmPastaSimplificada_Consultivo::TfrmPastaSimplificada_Consultivo(QWidget* parent) : TelaPastaLeve(parent)
{
    setObjectName(QStringLiteral("frmPastaSimplificada_Consultivo"));
    setWindowTitle(QStringLiteral("Pastas ( Consultivo )"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("tag", kIDFormConsultivo);
    resize(1180, 780);
    referenciaGlobal() = this;
    core::TDatam_Ger& dm = core::datamGer();
    if (!dm.sistemaAberto()) dm.RefreshSistema();
    m_instalacao = dm.instalacao();
    m_vinculoSetor = dm.LeParametroLogico(QStringLiteral("VinculoMovimentacaoSetor"));
    m_movSetorAdv = dm.LeParametroLogico(QStringLiteral("ListMovSetorAdvPastas"));
    m_habilitaCumprir = dm.LeParametroLogico(QStringLiteral("HabilitaOpcoesCumprirPrazo"));
    m_fechaAoGravar = dm.LeParametroLogico(QStringLiteral("FechaPastaAoGravarMovimentacao"));

    qryPastas = new db::RecordSet(core::database(), QString(), this);
    qryPastas->setObjectName(QStringLiteral("qryPastas"));
    qryPastas->setUpdateTable(QStringLiteral("Rirod_Pastas"), {QStringLiteral("Codigo_Comp")});
    qryPastas->addField(QStringLiteral("CodigoM"), ColumnType::Text, 30).setInUpdate(false);
    qryPastas->addField(QStringLiteral("id_pasta"), ColumnType::Integer).setAutoIncrement().setReadOnly();
    qryPastas->addField(QStringLiteral("Codigo_Comp"), ColumnType::Text, 50).setDisplayLabel(QStringLiteral("Código Comp"));
    qryPastas->addField(QStringLiteral("Descricao"), ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    qryPastas->addField(QStringLiteral("NumPrc1"), ColumnType::Text).setDisplayLabel(QStringLiteral("Nº Processo"));
    qryPastas->addLookupField(QStringLiteral("NomeCliente"), ColumnType::Text, QStringLiteral("Cliente"), [](const QVariant& c) {
                  return core::database().scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"),
                                                 {{QStringLiteral("c"), c}});
              }).setDisplayLabel(QStringLiteral("Cliente"));
    qryPastas->beforeDelete = [this](db::RecordSet&) {
        if (!podeMovimentar(true)) throw ui::Abort();
    };

    qryProcMov = new db::RecordSet(
        core::database(), QStringLiteral("SELECT * FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta ORDER BY Data DESC"), this);
    qryProcMov->setObjectName(QStringLiteral("qryProcMov"));
    qryProcMov->setUpdateTable(QStringLiteral("Rirod_ProcMov"), {QStringLiteral("Ident")});
    qryProcMov->addField(QStringLiteral("Ident"), ColumnType::Integer).setAutoIncrement().setReadOnly();
    qryProcMov->addField(QStringLiteral("Data"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data"));
    qryProcMov->addLookupField(QStringLiteral("NomeAdvogado"), ColumnType::Text, QStringLiteral("Advogado"), [](const QVariant& c) {
                   return core::database().scalar(QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :c"),
                                                  {{QStringLiteral("c"), c}});
               }).setDisplayLabel(QStringLiteral("Advogado"));
    qryProcMov->addLookupField(QStringLiteral("NomeMovimentacao"), ColumnType::Text, QStringLiteral("CodMov"), [](const QVariant& c) {
                   return core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                                  {{QStringLiteral("c"), c}});
               }).setDisplayLabel(QStringLiteral("Movimentação"));
    m_pastas = qryPastas;
    m_movs = qryProcMov;
    instalaGuardas();

    qryFichaMov = new db::RecordSet(
        core::database(),
        QStringLiteral("SELECT F.*, ADV.Nome AS NomeAdvogado, T.Descricao AS NomeServico, F.Solicitante AS NomeSolicitante "
                       "FROM Rirod_FichaT F LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = F.Advogado "
                       "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
                       "WHERE F.Mov = :mov AND F.Pasta = :pasta ORDER BY F.Data DESC"),
        this);
    qryFichaMov->setObjectName(QStringLiteral("qryFichaMov"));
    qryFichaMov->setReadOnly(true);
    qryFichaMov->addField(QStringLiteral("Numero"), ColumnType::Integer).setDisplayLabel(QStringLiteral("Número"));
    qryFichaMov->addField(QStringLiteral("NomeAdvogado"), ColumnType::Text).setDisplayLabel(QStringLiteral("Advogado"));
    qryFichaMov->addField(QStringLiteral("Data"), ColumnType::DateTime).setDisplayLabel(QStringLiteral("Data"));
    qryFichaMov->addField(QStringLiteral("Tempo"), ColumnType::Text).setDisplayLabel(QStringLiteral("Tempo"));
    qryFichaMov->addField(QStringLiteral("NomeServico"), ColumnType::Text).setDisplayLabel(QStringLiteral("Serviço"));
    qryFichaMov->addField(QStringLiteral("Obs"), ColumnType::Text).setDisplayLabel(QStringLiteral("Descrição"));
    qryFichaMov->addField(QStringLiteral("NomeSolicitante"), ColumnType::Text).setDisplayLabel(QStringLiteral("Solicitante"));
    qryFichaMov->addCalculatedField(QStringLiteral("TipoFicha"), ColumnType::Text, [](const db::RecordView& r) -> QVariant {
                   return r.value(QStringLiteral("TipoF")).toInt() != 0 ? QStringLiteral("Tarefa") : QStringLiteral("Ficha Tempo");
               }).setDisplayLabel(QStringLiteral("Tipo"));
    TPrazoMov = folders::ListaPrazos(this, "TPrazoMov", true);
    TPrazoPasta = folders::ListaPrazos(this, "TPrazoPasta", false);
    defineListas();

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    pgcPasta = new QTabWidget(this);
    pgcPasta->setObjectName(QStringLiteral("pgcPasta"));
    tbsPesquisa = new PainelPesquisaConsultivo(kTagFiltro, kTagDatas);
    pgcPasta->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    cbStatus = tbsPesquisa->cbStatus;
    edtNumeroPasta = tbsPesquisa->edtNumeroPasta;
    edtClientePes = tbsPesquisa->edtClientePes;
    edtSetorPes = tbsPesquisa->edtSetorPes;
    ui::conecta(tbsPesquisa->btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(tbsPesquisa->btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    tbsPasta = new QWidget;
    tbsPasta->setObjectName(QStringLiteral("tbsPasta"));
    montaDados(tbsPasta);
    pgcPasta->addTab(tbsPasta, QStringLiteral("Dados"));
    tbsPrazosPasta = new QWidget;
    tbsPrazosPasta->setObjectName(QStringLiteral("tbsPrazosPasta"));
    montaPrazosPasta(tbsPrazosPasta);
    pgcPasta->addTab(tbsPrazosPasta, QStringLiteral("Prazos de Pasta"));
    topo->addWidget(pgcPasta, 1);

    criaPainelBotoes();
    topo->addWidget(pnlBotoesPasta);
    principal->addLayout(topo, 4);

    dxDBTreeList1 = grade(this, "dxDBTreeList1", qryPastas,
                          {QStringLiteral("Codigo_Comp"), QStringLiteral("NomeCliente"), QStringLiteral("Descricao"),
                           QStringLiteral("NumPrc1")});
    principal->addWidget(dxDBTreeList1, 1);

    ui::conecta(dxDBTreeList1, &QTableView::clicked, this, [this](const QModelIndex&) { AtualizaListasPasta(); });
    connect(qryPastas, &db::RecordSet::stateChanged, this, [this] {
        ajustaControles();
        ajustaControlesMov();
    });
    connect(qryPastas, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { aoMudarPasta(); }); });
    connect(qryPastas, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { aoMudarPasta(); }); });
    connect(qryProcMov, &db::RecordSet::stateChanged, this, [this] { ajustaControlesMov(); });
    connect(qryProcMov, &db::RecordSet::rowsReset, this, [this] { ui::executa(this, [this] { aoMudarMovimentacao(); }); });
    connect(qryProcMov, &db::RecordSet::currentChanged, this, [this] { ui::executa(this, [this] { aoMudarMovimentacao(); }); });
    connect(qryProcMov, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name().compare(QLatin1String("CodMov"), Qt::CaseInsensitive) == 0) ui::executa(this, [this] { leDecisoes(); });
    });

    // The movement codes without a sector (the folder list is still empty).
    leCodigosMov(false);
    qryPastas->setSql(SqlPesquisaPastaConsultivo(db::SqlCondition(QStringLiteral("1 = 0"))));
    qryPastas->open();
    pgcPasta->setCurrentWidget(tbsPesquisa);
    if (core::RegraPerfilCliente())
        for (QLineEdit* e : {dbeCliente, dbeSetor, dbeContrato}) e->setReadOnly(true);
    ui_common::AplicaAjustes(this, m_instalacao, ajustesPastaConsultivo());
    ajustaControles();
    ajustaControlesMov();
    ui_common::ConfiguraComponentes(this);
    ui_common::AplicaRegrasTela(this);
}

TfrmPastaSimplificada_Consultivo::~TfrmPastaSimplificada_Consultivo()
{
    if (referenciaGlobal() == this) referenciaGlobal() = nullptr;
}

void TfrmPastaSimplificada_Consultivo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    m_naoHaNumero = false;
    pgcMov->setCurrentIndex(0); // "Ficha Tempo"
}

void TfrmPastaSimplificada_Consultivo::closeEvent(QCloseEvent* e)
{
    qryProcMov->close();
    qryPastas->close();
    qryAdvogado->close();
    qryCodMov->close();
    if (referenciaGlobal() == this) referenciaGlobal() = nullptr;
    QWidget::closeEvent(e);
}

// --- lists ---

void TfrmPastaSimplificada_Consultivo::defineListas()
{
    const auto lista = [this](const char* nome, const QString& sql) {
        auto* rs = new db::RecordSet(core::database(), sql, this);
        rs->setObjectName(QString::fromLatin1(nome));
        rs->setReadOnly(true);
        return rs;
    };
    qryAdvogado = lista("qryAdvogado",
                        QStringLiteral("SELECT Codigo, Nome, Razao, Hora, Setor, Correspondente, Status FROM Rirod_Advogado ORDER BY Nome"));
    qryAdvogado->open();
    qryCodMov = lista("qryCodMov", QString());
    qryDecisao = lista("qryDecisao", QString());
    leDecisoes();
}

void TfrmPastaSimplificada_Consultivo::leCodigosMov(bool porVinculo)
{
    qryCodMov->close();
    qryCodMov->clearParams();
    if (porVinculo) {
        db::Database db = core::database();
        qryCodMov->setSql(SqlCodigosMovVinculados());
        qryCodMov->setParam(QStringLiteral("setor"), setorReferencia());
    } else {
        qryCodMov->setSql(QStringLiteral("SELECT Codigo, Descricao, Status, CM_Setor FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' "
                                         "AND (cm_setor = :setor OR cm_setor IS NULL OR cm_setor = '') ORDER BY Descricao"));
        qryCodMov->setParam(QStringLiteral("setor"), dbeSetor ? dbeSetor->text() : QString());
    }
    qryCodMov->open();
}

QString TfrmPastaSimplificada_Consultivo::setorReferencia() const
{
    db::Database db = core::database();
    const QString setor = qryPastas->isActive() && !qryPastas->isEmpty() ? texto(qryPastas->value(QStringLiteral("Setor"))) : QString();
    return SetorReferenciaMovimentacao(db, m_movSetorAdv, setor);
}

void TfrmPastaSimplificada_Consultivo::leDecisoes()
{
    db::Database db = core::database();
    db::Params p;
    const QString cod = qryProcMov && qryProcMov->isActive() && (!qryProcMov->isEmpty() || qryProcMov->isEditing())
                            ? texto(qryProcMov->value(QStringLiteral("CodMov")))
                            : QString();
    const QString sql = SqlDecisoesMovimentacao(db, cod, p);
    if (qryDecisao->isActive() && qryDecisao->sql() == sql && qryDecisao->param(QStringLiteral("codmov")) == p.value(QStringLiteral("codmov")))
        return;
    qryDecisao->close();
    qryDecisao->setSql(sql);
    qryDecisao->clearParams();
    for (auto it = p.begin(); it != p.end(); ++it) qryDecisao->setParam(it.key(), it.value());
    qryDecisao->open();
}

// --- layout ---

void TfrmPastaSimplificada_Consultivo::montaDados(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    auto* g = new QGridLayout;
    l->addLayout(g);
    int r = 0;
    const auto add = [&](const QString& rotulo, QLayout* campo, int coluna) {
        g->addWidget(new QLabel(rotulo, aba), r, coluna * 2);
        g->addLayout(campo, r, coluna * 2 + 1);
        if (coluna == 1) ++r;
    };
    const auto limpaCampo = [this](const char* campo) {
        return [this, campo] {
            if (editaPasta()) qryPastas->setValue(QString::fromLatin1(campo), QVariant());
        };
    };
    const auto listaCampo = [&](const char* nome, const char* campo, db::RecordSet* fonte, const char* chave, const char* mostra) {
        ListaRestrita* c = lista(aba, nome);
        db::bindLookupCombo(c, qryPastas, QString::fromLatin1(campo), fonte, QString::fromLatin1(chave), QString::fromLatin1(mostra));
        return c;
    };
    const auto fonte = [this](const char* nome, const QString& sql) {
        auto* rs = new db::RecordSet(core::database(), sql, this);
        rs->setObjectName(QString::fromLatin1(nome));
        rs->setReadOnly(true);
        rs->open();
        return rs;
    };

    dbeCliente = editNomeado(aba, "dbeCliente");
    db::bindEdit(dbeCliente, qryPastas, QStringLiteral("Cliente"));
    btnCliente = botao(aba, "btnCliente", QStringLiteral("..."));
    auto* lblNomeCliente = new QLabel(aba);
    lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    db::bindLabel(lblNomeCliente, qryPastas, QStringLiteral("NomeCliente"));
    add(QStringLiteral("Cliente"), linha({dbeCliente, btnCliente}), 0);
    add(QString(), linha({lblNomeCliente}), 1);
    edtCodigo = editNomeado(aba, "edtCodigo");
    db::bindEdit(edtCodigo, qryPastas, QStringLiteral("Codigo"));
    edtNumero = editNomeado(aba, "edtNumero");
    db::bindEdit(edtNumero, qryPastas, QStringLiteral("Numero"));
    add(QStringLiteral("Código - Número"), linha({edtCodigo, edtNumero}), 0);
    QLineEdit* dbeDescricao = editNomeado(aba, "dbeDescricao");
    db::bindEdit(dbeDescricao, qryPastas, QStringLiteral("Descricao"));
    add(QStringLiteral("Descrição"), linha({dbeDescricao}), 1);
    dbeSetor = editNomeado(aba, "dbeSetor");
    db::bindEdit(dbeSetor, qryPastas, QStringLiteral("Setor"));
    btnSetor = botao(aba, "btnSetor", QStringLiteral("..."));
    add(QStringLiteral("Setor de custo"), linha({dbeSetor, btnSetor}), 0);
    dblResponsavel = listaCampo("dblResponsavel", "Advogado", qryAdvogado, "Codigo", "Nome");
    add(QStringLiteral("Responsável"),
        linha({dblResponsavel, botaoLimpa(aba, "btnLimpaResponsavel", limpaCampo("Advogado"), this)}), 1);
    auto* dtCad = new QDateTimeEdit(aba);
    dtCad->setObjectName(QStringLiteral("dtCad"));
    dtCad->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(dtCad, qryPastas, QStringLiteral("Dt_Cad"));
    add(QStringLiteral("Data de Entrada"), linha({dtCad}), 0);
    QComboBox* cbStatusPasta = comboNomeado(aba, "cbStatusPasta");
    cbStatusPasta->addItems(statusPastas());
    db::bindComboBox(cbStatusPasta, qryPastas, QStringLiteral("Status"));
    add(QStringLiteral("Status"), linha({cbStatusPasta}), 1);
    db::RecordSet* tipos = fonte("qryTipoP", QStringLiteral("SELECT Codigo, Descricao, DescricaoIngles FROM Rirod_TipoP WHERE "
                                                           "Codigo NOT LIKE '%.' ORDER BY Descricao"));
    ListaRestrita* dblTipo = listaCampo("dblTipo", "TipoP", tipos, "Codigo", "Descricao");
    add(QStringLiteral("Tipo de projeto / processo"), linha({dblTipo, botaoLimpa(aba, "btnLimpaTipo", limpaCampo("TipoP"), this)}), 0);
    db::RecordSet* ritos = fonte("qryRito", QStringLiteral("SELECT Codigo, Descricao, COALESCE(Inativo, 0) AS Inativo FROM Rirod_Rito "
                                                          "ORDER BY Codigo"));
    ListaRestrita* dbeRito = listaCampo("dbeRito", "Rito", ritos, "Codigo", "Descricao");
    add(QStringLiteral("Rito"), linha({dbeRito, botaoLimpa(aba, "btnLimpaRito", limpaCampo("Rito"), this)}), 1);
    db::RecordSet* unidades = fonte("qryUnidade", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
    ListaRestrita* dbeUnidade = listaCampo("dbeUnidade", "Unidade", unidades, "Codigo", "Descricao");
    add(QStringLiteral("Unidade"), linha({dbeUnidade, botaoLimpa(aba, "btnLimpaUnidade", limpaCampo("Unidade"), this)}), 0);
    db::RecordSet* classificacoes = fonte("qryClassificacao", QStringLiteral("SELECT CLP_ID, DESCRICAO, COALESCE(INATIVO, 0) AS INATIVO "
                                                                            "FROM Rirod_Classificacao_Pasta ORDER BY DESCRICAO"));
    ListaRestrita* dblClassificacao = listaCampo("dblClassificacao", "P_ID_CLP_ID", classificacoes, "CLP_ID", "DESCRICAO");
    add(QStringLiteral("Classificação de Processo"),
        linha({dblClassificacao, botaoLimpa(aba, "btnLimpaClassificacao", limpaCampo("P_ID_CLP_ID"), this)}), 1);
    dbeContrato = editNomeado(aba, "dbeContrato");
    db::bindEdit(dbeContrato, qryPastas, QStringLiteral("Contrato"));
    spbcontrato = botao(aba, "spbcontrato", QStringLiteral("..."));
    QPushButton* SpeedButton29 = botao(aba, "SpeedButton29", QStringLiteral("Abrir"));
    QPushButton* btnInfo = botao(aba, "btnInfo", QStringLiteral("Informação"));
    add(QStringLiteral("Contrato"), linha({dbeContrato, spbcontrato, SpeedButton29, btnInfo}), 0);
    QLineEdit* dbeConta = editNomeado(aba, "dbeConta");
    db::bindEdit(dbeConta, qryPastas, QStringLiteral("PRConta"));
    QPushButton* SpeedButton22 = botao(aba, "SpeedButton22", QStringLiteral("..."));
    add(QStringLiteral("Conta / ident. cliente"), linha({dbeConta, SpeedButton22}), 1);
    QLineEdit* dbeOutraParte = editNomeado(aba, "dbeOutraParte");
    db::bindEdit(dbeOutraParte, qryPastas, QStringLiteral("OutraParte"));
    add(QStringLiteral("Outra Parte"), linha({dbeOutraParte}), 0);
    QLineEdit* dbeAdvOutraParte = editNomeado(aba, "dbeAdvOutraParte");
    db::bindEdit(dbeAdvOutraParte, qryPastas, QStringLiteral("ADV_OUTRAPARTE"));
    add(QStringLiteral("Adv.Outra Parte"), linha({dbeAdvOutraParte}), 1);
    BtGed = botao(aba, "BtGed", QStringLiteral("GED ( 0 )"));
    QPushButton* btnAtualiza = botao(aba, "btnAtualiza", QStringLiteral("Atualizar Arq."));
    btnFatMinimo = botao(aba, "btnFatMinimo", QStringLiteral("Faturamento de Processos e Mínimo Garantido"));
    QPushButton* btnSeguranca = botao(aba, "btnSeguranca", QStringLiteral("Segurança"));
    auto* bl = new QHBoxLayout;
    for (QPushButton* b : {BtGed, btnAtualiza, btnSeguranca, btnFatMinimo}) bl->addWidget(b);
    bl->addStretch();
    g->addLayout(bl, ++r, 0, 1, 4);
    btnFatMinimo->setVisible(core::datamGer().LeParametroLogico(QStringLiteral("VinculaPastasComCPR")));

    gbMovimentacoes = new QGroupBox(QStringLiteral("Movimentações"), aba);
    gbMovimentacoes->setObjectName(QStringLiteral("gbMovimentacoes"));
    montaMovimentacoes(gbMovimentacoes);
    l->addWidget(gbMovimentacoes, 1);

    // Lists narrowed while dropped down.
    dblResponsavel->setFiltro([this](int i) {
        const QVariant c = dblResponsavel->itemData(i);
        return texto(db::lookupValue(*qryAdvogado, QStringLiteral("Codigo"), c, QStringLiteral("Status"))) == QLatin1String("Ativo");
    });
    dblTipo->setFiltro([dblTipo](int i) { return PermitePerfilLike(core::TipoRegraPerfil(14), dblTipo->itemData(i).toString()); });
    dbeRito->setFiltro([dbeRito, ritos](int i) {
        const QVariant c = dbeRito->itemData(i);
        return db::lookupValue(*ritos, QStringLiteral("Codigo"), c, QStringLiteral("Inativo")).toInt() == 0 &&
               PermitePerfilLike(core::TipoRegraPerfil(15), c.toString());
    });
    ui_common::restringeUnidadesAtivas(dbeUnidade);
    dblClassificacao->setFiltro([dblClassificacao, classificacoes](int i) {
        return db::lookupValue(*classificacoes, QStringLiteral("CLP_ID"), dblClassificacao->itemData(i), QStringLiteral("INATIVO"))
                   .toInt() == 0;
    });

    ui::conecta(btnCliente, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const bool nova = qryPastas->state() == DataSetState::Insert;
        const QString operacao =
            nova && !folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::ClienteQualquerNaInsercao) ? QStringLiteral("IniciaCliAtivos") : QStringLiteral("Iniciacli");
        qryPastas->setValue(QStringLiteral("Cliente"),
                            ui_common::escolheCodigo(operacao, texto(qryPastas->value(QStringLiteral("Cliente")))));
        dbeClienteExit();
    });
    ui::conecta(dbeCliente, &QLineEdit::editingFinished, this, [this] { dbeClienteExit(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const QString operacao = core::datamGer().sistemaInteiro(QStringLiteral("SetorCustoInativo")) == 1
                                     ? QStringLiteral("IniciaSetAtivos")
                                     : QStringLiteral("IniciaSet");
        qryPastas->setValue(QStringLiteral("Setor"), ui_common::escolheCodigo(operacao, texto(qryPastas->value(QStringLiteral("Setor")))));
        dbeSetor->setFocus();
    });
    ui::conecta(dbeSetor, &QLineEdit::editingFinished, this, [this] { dbeSetorExit(); });
    ui::conecta(spbcontrato, &QPushButton::clicked, this, [this] {
        if (!qryPastas->isActive()) return;
        if (texto(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty()) {
            ui::warning(QStringLiteral("Favor selecionar o cliente primeiro!"));
            return;
        }
        if (editaPasta()) EscolheContratoPasta(*qryPastas, core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato")));
    });
    ui::conecta(SpeedButton29, &QPushButton::clicked, this, [this] { AbreContratoPasta(*qryPastas, this); });
    ui::conecta(btnInfo, &QPushButton::clicked, this, [this] { InfoContratoPasta(*qryPastas, this); });
    ui::conecta(SpeedButton22, &QPushButton::clicked, this, [this] {
        if (!editaPasta()) return;
        const QString operacao = core::datamGer().sistemaLogico(QStringLiteral("ApenasContasAtivas")) ? QStringLiteral("IniciaConAtiva")
                                                                                                       : QStringLiteral("IniciaCon");
        const auto conta = ui_common::escolheCodigos({operacao, texto(qryPastas->value(QStringLiteral("PRConta"))), false,
                                                     std::nullopt, texto(qryPastas->value(QStringLiteral("Cliente"))), false, QString()});
        if (conta) qryPastas->setValue(QStringLiteral("PRConta"), *conta);
    });
    ui::conecta(BtGed, &QPushButton::clicked, this, [this] {
        if (!pastaAtual().isEmpty()) ui_common::AbreGED(QStringLiteral("Pastas"), pastaAtual());
    });
    ui::conecta(btnAtualiza, &QPushButton::clicked, this, [this] { AtualizaListasPasta(); });
    ui::conecta(btnSeguranca, &QPushButton::clicked, this, [this] { btnSegurancaClick(); });
    ui::conecta(btnFatMinimo, &QPushButton::clicked, this, [this] { btnFatMinimoClick(); });
}

void TfrmPastaSimplificada_Consultivo::montaMovimentacoes(QWidget* caixa)
{
    auto* l = new QVBoxLayout(caixa);
    auto* cima = new QHBoxLayout;
    grdMov = grade(caixa, "grdMov", qryProcMov, {QStringLiteral("Data"), QStringLiteral("NomeAdvogado"), QStringLiteral("NomeMovimentacao")});
    cima->addWidget(grdMov, 2);
    auto* g = new QGridLayout;
    dblAdvMov = lista(caixa, "dblAdvMov");
    db::bindLookupCombo(dblAdvMov, qryProcMov, QStringLiteral("Advogado"), qryAdvogado, QStringLiteral("Codigo"), QStringLiteral("Nome"));
    QPushButton* SpeedButton20 = botaoLimpa(caixa, "SpeedButton20", [this] {
        if (!qryProcMov->isActive()) return;
        if (!qryProcMov->isEditing()) qryProcMov->edit();
        qryProcMov->setValue(QStringLiteral("Advogado"), QVariant());
    }, this);
    g->addWidget(new QLabel(QStringLiteral("Advogado"), caixa), 0, 0);
    g->addLayout(linha({dblAdvMov, SpeedButton20}), 0, 1);
    dblCodMov = lista(caixa, "dblCodMov");
    db::bindLookupCombo(dblCodMov, qryProcMov, QStringLiteral("CodMov"), qryCodMov, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    g->addWidget(new QLabel(QStringLiteral("Movimentação"), caixa), 1, 0);
    g->addWidget(dblCodMov, 1, 1);
    auto* dtMov = new QDateTimeEdit(caixa);
    dtMov->setObjectName(QStringLiteral("dtMov"));
    dtMov->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    db::bindDateEdit(dtMov, qryProcMov, QStringLiteral("Data"));
    g->addWidget(new QLabel(QStringLiteral("Data"), caixa), 2, 0);
    g->addWidget(dtMov, 2, 1);
    auto* memDescricao = new QPlainTextEdit(caixa);
    memDescricao->setObjectName(QStringLiteral("memDescricaoMov"));
    memDescricao->setMaximumHeight(60);
    db::bindMemo(memDescricao, qryProcMov, QStringLiteral("Descricao"));
    g->addWidget(new QLabel(QStringLiteral("Descrição"), caixa), 3, 0);
    g->addWidget(memDescricao, 3, 1);
    dblDecisao = comboNomeado(caixa, "dblDecisao");
    db::bindLookupCombo(dblDecisao, qryProcMov, QStringLiteral("Descisao"), qryDecisao, QStringLiteral("Codigo"),
                        QStringLiteral("Descricao"));
    QPushButton* Spb_limpa_decisao = botaoLimpa(caixa, "Spb_limpa_decisao", [this] {
        if (!qryProcMov->isActive()) return;
        if (!qryProcMov->isEditing()) qryProcMov->edit();
        qryProcMov->setValue(QStringLiteral("Descisao"), QVariant());
    }, this);
    g->addWidget(new QLabel(QStringLiteral("Decisão"), caixa), 4, 0);
    g->addLayout(linha({dblDecisao, Spb_limpa_decisao}), 4, 1);
    QLineEdit* edtValor = editNomeado(caixa, "edtValorMov");
    db::bindEdit(edtValor, qryProcMov, QStringLiteral("Valor"));
    g->addWidget(new QLabel(QStringLiteral("Valor (opcional)"), caixa), 5, 0);
    g->addWidget(edtValor, 5, 1);
    cima->addLayout(g, 3);
    l->addLayout(cima);

    auto* bl = new QHBoxLayout;
    const BotoesMovimentacao botoesMov = criaBotoesMovimentacao(caixa, QStringLiteral("GED.( 0 )"), true);
    bbtInsere = botoesMov.inserir;
    bbtGravar = botoesMov.gravar;
    bbtCancelar = botoesMov.cancelar;
    bbtApagar = botoesMov.apagar;
    BtGedMov = botoesMov.ged;
    botoesMov.novoDebite->setToolTip(QStringLiteral("Nova FT para a movimentação"));
    for (QPushButton* b : botoesMov.ordem) bl->addWidget(b);
    bl->addStretch();
    l->addLayout(bl);

    pgcMov = new QTabWidget(caixa);
    pgcMov->setObjectName(QStringLiteral("pgcMov"));
    auto* tbsFicha = new QWidget;
    tbsFicha->setObjectName(QStringLiteral("tbsFichaTempo"));
    auto* lf = new QVBoxLayout(tbsFicha);
    cxGridFTMov = grade(tbsFicha, "cxGridFTMov", qryFichaMov,
                        {QStringLiteral("Numero"), QStringLiteral("NomeAdvogado"), QStringLiteral("Data"), QStringLiteral("Tempo"),
                         QStringLiteral("NomeServico"), QStringLiteral("Obs"), QStringLiteral("NomeSolicitante"), QStringLiteral("TipoFicha")});
    lf->addWidget(cxGridFTMov);
    QPushButton* btnNumeroFT = botao(tbsFicha, "cxGridFTMovDBTableViewNumero", QStringLiteral("Abrir a Ficha Tempo"));
    lf->addWidget(btnNumeroFT, 0, Qt::AlignLeft);
    pgcMov->addTab(tbsFicha, QStringLiteral("Ficha Tempo"));
    auto* tbsPrazos = new QWidget;
    tbsPrazos->setObjectName(QStringLiteral("tbsPrazos"));
    auto* lp = new QVBoxLayout(tbsPrazos);
    Cx_Prazos = grade(tbsPrazos, "Cx_Prazos", TPrazoMov,
                      {QStringLiteral("Ident"), QStringLiteral("Data_Prazo"), QStringLiteral("Nome_Adv"), QStringLiteral("Desc_Mov")});
    Cx_Prazos->setItemDelegate(new folders::CoresPrazo(TPrazoMov, Cx_Prazos));
    lp->addWidget(Cx_Prazos);
    QPushButton* btnNumeroPrazo = botao(tbsPrazos, "Cx_Prazos_Num", QStringLiteral("Abrir o Prazo"));
    lp->addWidget(btnNumeroPrazo, 0, Qt::AlignLeft);
    pgcMov->addTab(tbsPrazos, QStringLiteral("Prazos"));
    l->addWidget(pgcMov, 1);

    dblCodMov->setPreparo([this] {
        // Active codes (and the sector's, without the sector links), within the profile rule.
        const QString referencia = setorReferencia();
        QSet<QString> oferecidos;
        for (int i = 0; i < qryCodMov->recordCount(); ++i) {
            const CodigoMovLista c{texto(qryCodMov->valueAt(i, QStringLiteral("Codigo"))), texto(qryCodMov->valueAt(i, QStringLiteral("Status"))),
                                   texto(qryCodMov->valueAt(i, QStringLiteral("CM_Setor")))};
            if (CodigoMovOferecido(c, m_vinculoSetor, referencia)) oferecidos.insert(c.codigo);
        }
        dblCodMov->setFiltro([this, oferecidos](int i) { return oferecidos.contains(dblCodMov->itemData(i).toString()); });
    });
    dblAdvMov->setFiltro([this](int i) { return PermitePerfilLike(core::TipoRegraPerfil(1), dblAdvMov->itemData(i).toString()); });

    ui::conecta(btnNumeroFT, &QPushButton::clicked, this, [this] { cxGridFTMovDBTableViewNumeroPropertiesButtonClick(); });
    ui::conecta(btnNumeroPrazo, &QPushButton::clicked, this, [this] { Cx_Prazos_NumPropertiesButtonClick(); });
    ui::conecta(cxGridFTMov, &QTableView::doubleClicked, this, [this](const QModelIndex&) { cxGridFTMovDBTableViewNumeroPropertiesButtonClick(); });
    ui::conecta(Cx_Prazos, &QTableView::doubleClicked, this, [this](const QModelIndex&) { Cx_Prazos_NumPropertiesButtonClick(); });
}

void TfrmPastaSimplificada_Consultivo::montaPrazosPasta(QWidget* aba)
{
    auto* l = new QVBoxLayout(aba);
    cx_PrazoPasta = grade(aba, "cx_PrazoPasta", TPrazoPasta,
                          {QStringLiteral("Ident"), QStringLiteral("Data_Prazo"), QStringLiteral("Nome_Adv"), QStringLiteral("Desc_Mov")});
    cx_PrazoPasta->setItemDelegate(new folders::CoresPrazo(TPrazoPasta, cx_PrazoPasta));
    l->addWidget(cx_PrazoPasta);
    QPushButton* b = botao(aba, "cx_PrazoPasta_Num", QStringLiteral("Abrir o Prazo"));
    l->addWidget(b, 0, Qt::AlignLeft);
    ui::conecta(b, &QPushButton::clicked, this, [this] { cx_PrazoPasta_NumPropertiesButtonClick(); });
    ui::conecta(cx_PrazoPasta, &QTableView::doubleClicked, this, [this](const QModelIndex&) { cx_PrazoPasta_NumPropertiesButtonClick(); });
}

// --- opening ---

void TfrmPastaSimplificada_Consultivo::AbrePasta(const AberturaPastaConsultivo& a, bool existia)
{
    if (!(a.mantemFiltros && existia)) btnLimparClick();
    edtNumeroPasta->setText(a.pasta);
    btnProcurarClick();
    // The folder whose code is the one given, not merely the first that contains it.
    if (qryPastas->isActive() && !a.pasta.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), a.pasta);
    if (a.mostraDados) {
        pgcPasta->setCurrentWidget(tbsPasta);
        setProperty("tag", kIDFormConsultivo);
    }
    if (a.relePasta && qryPastas->isActive() && !qryPastas->isEmpty()) {
        qryPastas->refresh();
        qryPastas->locate(QStringLiteral("Codigo_Comp"), a.pasta);
    }
}

void TfrmPastaSimplificada_Consultivo::ProcuraPasta(const QString& pasta, bool mostraDados)
{
    AberturaPastaConsultivo a;
    a.pasta = pasta;
    a.mostraDados = mostraDados;
    ui::executa(this, [&] { AbrePasta(a, true); });
}

bool TfrmPastaSimplificada_Consultivo::IniciaCumprimentoPrazo(const ui_common::CumprimentoPrazoPasta& p, std::function<void(int)> aoFechar)
{
    bool iniciou = false;
    ui::executa(this, [&] {
        if (pastaAtual().isEmpty()) return;
        RefreshPasta();
        bbtInsereClick();
        if (qryProcMov->state() != DataSetState::Insert) return;
        qryProcMov->setValue(QStringLiteral("CodMov"), p.codMov.isEmpty() ? QVariant() : QVariant(p.codMov));
        qryProcMov->setValue(QStringLiteral("Descricao"), p.texto);
        qryProcMov->setValue(QStringLiteral("Advogado"), p.advogado.isEmpty() ? QVariant() : QVariant(p.advogado));
        m_prazoCumprir = p.prazo;
        m_aoFecharCumprimento = std::move(aoFechar);
        iniciou = true;
    });
    return iniciou;
}

// --- search ---

void TfrmPastaSimplificada_Consultivo::btnLimparClick()
{
    for (QWidget* w : findChildren<QWidget*>()) {
        const int tag = w->property("tag").toInt();
        if (!(tag == kTagFiltro || tag == 30 || (tag >= 500 && tag <= 999)) || !w->isEnabled()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
        else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(c->objectName() == QLatin1String("combotipo") ? 7 : -1);
        else if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(false);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->clear();
    }
}

void TfrmPastaSimplificada_Consultivo::btnProcurarClick()
{
    const FiltrosPastaConsultivo f = tbsPesquisa->filtros();
    const PesquisaPastaConsultivo p = CondicaoPesquisaPastaConsultivo(f);
    if (p.semFiltro &&
        !ui::confirm(QStringLiteral("Nenhum filtro informado. Todas as pastas serão selecionadas. Deseja continuar?")))
        return;
    m_suspendeRefresh = true;
    struct Retoma {
        bool& b;
        ~Retoma() { b = false; }
    } retoma{m_suspendeRefresh};
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryPastas->close();
    core::LimpaRegistraSemEditar();
    qryPastas->setSql(SqlPesquisaPastaConsultivo(p.condicao));
    qryPastas->clearParams();
    const db::Params params = p.condicao.params();
    for (auto it = params.begin(); it != params.end(); ++it) qryPastas->setParam(it.key(), it.value());
    qryPastas->open();
    qryPastas->first();
    m_suspendeRefresh = false;
    AtualizaListasPasta();
}

// --- moving between folders ---

void TfrmPastaSimplificada_Consultivo::aoMudarPasta()
{
    ajustaControles();
    if (m_suspendeRefresh) return;
    AtualizaListasPasta();
}

void TfrmPastaSimplificada_Consultivo::RefreshPasta()
{
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryProcMov->close();
    BtGedMov->setText(QStringLiteral("GED.( 0 )"));
    if (m_vinculoSetor) leCodigosMov(true);
    if (qryPastas->isActive() && !qryPastas->isEmpty()) {
        qryProcMov->setParam(QStringLiteral("pasta"), pastaAtual());
        qryProcMov->open();
    }
    BtGed->setText(QStringLiteral("GED ( 0 )"));
    if (!pastaAtual().isEmpty())
        BtGed->setText(QStringLiteral("GED ") + core::QtdDocsGEDTexto(0, pastaAtual(), QStringLiteral("Pastas")));
}

void TfrmPastaSimplificada_Consultivo::AtualizaListasPasta()
{
    if (!qryPastas->isEditing()) RefreshPasta();
    reabreListasMovimentacao();
    ajustaControles();
    ajustaControlesMov();
}

void TfrmPastaSimplificada_Consultivo::aoMudarMovimentacao()
{
    leDecisoes();
    if (qryPastas->isActive() && qryProcMov->isActive() && !qryProcMov->isEmpty()) {
        BtGedMov->setText(QStringLiteral("GED.") + core::QtdDocsGEDTexto(qryProcMov->value(QStringLiteral("Ident")).toInt(), pastaAtual(),
                                                                        QStringLiteral("Pastas")));
    }
    reabreListasMovimentacao();
}

void TfrmPastaSimplificada_Consultivo::reabreListasMovimentacao()
{
    const QString pasta = pastaAtual();
    const bool temMov = qryProcMov->isActive() && !qryProcMov->isEmpty();
    const QVariant mov = temMov ? qryProcMov->value(QStringLiteral("Ident")) : QVariant();
    qryFichaMov->close();
    TPrazoMov->close();
    TPrazoPasta->close();
    if (temMov && !mov.isNull()) {
        qryFichaMov->setParam(QStringLiteral("mov"), mov);
        qryFichaMov->setParam(QStringLiteral("pasta"), pasta);
        qryFichaMov->open();
    }
    if (!pasta.isEmpty() && temMov && !mov.isNull()) {
        TPrazoMov->setParam(QStringLiteral("pasta"), pasta);
        TPrazoMov->setParam(QStringLiteral("mov"), mov);
        TPrazoMov->open();
    }
    if (!pasta.isEmpty()) {
        TPrazoPasta->setParam(QStringLiteral("pasta"), pasta);
        TPrazoPasta->open();
    }
}

// --- controls ---

void TfrmPastaSimplificada_Consultivo::ajustaControles()
{
    const bool ativa = qryPastas->isActive();
    const bool editando = qryPastas->isEditing();
    const bool inserindo = qryPastas->state() == DataSetState::Insert;
    const bool vazia = !ativa || (qryPastas->isEmpty() && !editando);
    BtGed->setEnabled(ativa && !editando);
    BTcancel->setEnabled(editando);
    BTgrava->setEnabled(editando);
    BtInsere->setEnabled(!editando);
    Btapaga->setEnabled(!editando);
    dxDBTreeList1->setEnabled(!editando);
    gbMovimentacoes->setVisible(!inserindo);
    pgcMov->setVisible(!inserindo);
    const bool chaveEditavel = inserindo || vazia;
    for (QLineEdit* e : {dbeCliente, edtCodigo, edtNumero}) e->setReadOnly(!chaveEditavel);
    btnCliente->setVisible(chaveEditavel);
    if (core::RegraPerfilCliente())
        for (QLineEdit* e : {dbeCliente, dbeSetor, dbeContrato}) e->setReadOnly(true);
}

void TfrmPastaSimplificada_Consultivo::ajustaControlesMov()
{
    const bool pastas = qryPastas->isActive() && !qryPastas->isEmpty() && !qryPastas->isEditing();
    const bool editando = qryProcMov->isEditing();
    const bool ativa = qryProcMov->isActive();
    gbMovimentacoes->setEnabled(pastas);
    BtGedMov->setEnabled(pastas && ativa && !editando);
    bbtGravar->setEnabled(pastas && editando);
    bbtCancelar->setEnabled(pastas && editando);
    bbtInsere->setEnabled(pastas && ativa && !editando);
    bbtApagar->setEnabled(pastas && ativa && !editando);
    pnlBotoesPasta->setVisible(!editando);
    dxDBTreeList1->setEnabled(!editando && !qryPastas->isEditing());
}

// --- folder ---

void TfrmPastaSimplificada_Consultivo::BtInsereClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    if (pastaAtual().isEmpty()) m_naoHaNumero = true;
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryPastas->append();
    DefaultsNovaPasta(*qryPastas);
    qryPastas->setValue(QStringLiteral("IDForm"), kIDFormConsultivo);
    pgcPasta->setCurrentWidget(tbsPasta);
    dbeCliente->setFocus();
}

void TfrmPastaSimplificada_Consultivo::dbeClienteExit()
{
    if (!qryPastas->isActive()) return;
    const bool inserindo = qryPastas->state() == DataSetState::Insert;
    const bool siglaCentro = core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro"));
    if (inserindo && !texto(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty() && !siglaCentro) NumeraPasta();
    if (inserindo && edtNumeroPasta->text().isEmpty() && !texto(qryPastas->value(QStringLiteral("Codigo_Comp"))).isEmpty())
        edtNumeroPasta->setText(texto(qryPastas->value(QStringLiteral("Codigo_Comp"))));
    SugereResponsavel();
}

void TfrmPastaSimplificada_Consultivo::SugereResponsavel()
{
    if (qryPastas->state() != DataSetState::Insert || !dblResponsavel->isVisibleTo(this)) return;
    const QString cliente = texto(qryPastas->value(QStringLiteral("Cliente")));
    const QString setor = texto(qryPastas->value(QStringLiteral("Setor")));
    if (cliente.isEmpty() || setor.isEmpty() || !texto(qryPastas->value(QStringLiteral("Advogado"))).isEmpty()) return;
    qryPastas->setValue(QStringLiteral("Advogado"), folders::BuscaAdvogadoClienteSetor(cliente, setor));
}

void TfrmPastaSimplificada_Consultivo::dbeSetorExit()
{
    // Browsing: nothing changes (the classification is cleared only while
    // the folder is being edited or inserted).
    if (!qryPastas->isEditing()) return;
    if (qryPastas->state() == DataSetState::Insert && core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro")) &&
        !texto(qryPastas->value(QStringLiteral("Cliente"))).trimmed().isEmpty() &&
        !texto(qryPastas->value(QStringLiteral("Setor"))).trimmed().isEmpty())
        NumeraPasta();
    qryPastas->setValue(QStringLiteral("P_ID_CLP_ID"), QVariant());
}

bool TfrmPastaSimplificada_Consultivo::NumeraPasta()
{
    const bool siglaCentro = core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro"));
    if (siglaCentro && texto(qryPastas->value(QStringLiteral("Setor"))).trimmed().isEmpty()) {
        ui::warning(QStringLiteral("É utilizado o Setor na numeração de pasta. Informe-o antes de prosseguir!"));
        return false;
    }
    return NumeraPastaRegistro(*qryPastas, siglaCentro);
}

bool TfrmPastaSimplificada_Consultivo::gravaPasta()
{
    db::RecordSet& p = *qryPastas;
    if (!p.isEditing()) return false;
    const bool nova = p.state() == DataSetState::Insert;
    if (nova && texto(p.value(QStringLiteral("Codigo"))).isEmpty() && texto(p.value(QStringLiteral("Numero"))).isEmpty() && !NumeraPasta())
        return false;
    // 1 - 2
    if (nova)
        p.setValue(QStringLiteral("Codigo_Comp"),
                   texto(p.value(QStringLiteral("Codigo"))) + QLatin1Char('-') + texto(p.value(QStringLiteral("Numero"))));
    const QString codigo = texto(p.value(QStringLiteral("Codigo_Comp")));
    if (!core::PodeMovimentarPasta(codigo, true)) return false;
    // 5 (before the audit rows of the checks)
    if (!ui_common::VerificaCamposObrigatorios(this, qryPastas, QStringLiteral("Pastas"))) return false;
    // 3, 4, 6
    if (!VerificaGravacaoPastaSimplificada(p, m_codigoLembrado, false)) return false;
    // 7
    if (nova && m_naoHaNumero) edtNumeroPasta->setText(codigo);
    m_naoHaNumero = false;
    p.setValue(QStringLiteral("IDForm"), kIDFormConsultivo);
    db::Database db = p.database();
    const bool siglaCentro = core::datamGer().sistemaLogico(QStringLiteral("usa_sigla_centro"));
    const auto numera = [&](QString& cod, QString& numero) { return NumeraPastaMascaraRegistro(db, p, cod, numero, siglaCentro); };
    m_suspendeRefresh = true;
    const bool gravou = GravaPastaRegistro(p, m_codigoLembrado, this, numera);
    m_suspendeRefresh = false;
    if (!gravou) return false;
    aposGravarPasta();
    return true;
}

void TfrmPastaSimplificada_Consultivo::aposGravarPasta()
{
    const QString codigo = m_codigoLembrado;
    m_codigoLembrado.clear();
    m_suspendeRefresh = true;
    qryPastas->refresh();
    if (!codigo.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), codigo);
    m_suspendeRefresh = false;
    if (qryPastas->isEmpty()) btnProcurarClick();
    if (!codigo.isEmpty()) qryPastas->locate(QStringLiteral("Codigo_Comp"), codigo);
    AtualizaListasPasta();
}

void TfrmPastaSimplificada_Consultivo::BTgravaClick()
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    gravaPasta();
}

void TfrmPastaSimplificada_Consultivo::BTcancelClick()
{
    if (!qryPastas->isEditing()) return;
    cancelaPasta();
    m_naoHaNumero = false;
    AtualizaListasPasta();
}

void TfrmPastaSimplificada_Consultivo::BtOkClick() { okPasta([this] { return gravaPasta(); }); }

void TfrmPastaSimplificada_Consultivo::BtapagaClick()
{
    if (qryPastas->isEditing()) return;
    const QString unidade = qryPastas->isActive() && !qryPastas->isEmpty() ? texto(qryPastas->value(QStringLiteral("Unidade"))) : QString();
    if (!unidade.isEmpty() && !core::VerificaUnidadeUsuario(unidade)) return;
    if (!qryPastas->isActive() || qryPastas->isEmpty()) return;
    const bool permiteComRegistro = core::datamGer().LeParametroLogico(QStringLiteral("PermiteExcluirPastaComRegistro"));
    if (!permiteComRegistro) {
        auto* dados = core::service<core::DadosPastas>();
        if (!dados) {
            ui::information(core::notAvailableMessage());
            return;
        }
        QString motivos;
        if (!dados->VerificaDependenciasPasta(pastaAtual(), motivos)) {
            ui::warning(QStringLiteral("Não foi permitido excluir a pasta devido as seguintes restrições : ") + QLatin1Char('\r') + motivos);
            return;
        }
    }
    if (!podeMovimentar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaApagar))) return;
    if (!ui::confirm(QStringLiteral("Deseja apagar este registro? Esta operação vai apagar também todos os registros associados a "
                                    "este! Confirma?")))
        return;
    if (!ui::confirm(QStringLiteral("*** ATENÇÃO ***") + QLatin1Char('\r') +
                         QStringLiteral("Tem certeza que deseja apagar TODA A PASTA? Ela não poderá ser recuperada."),
                     {}, ui::PromptKind::Warning))
        return;
    if (qryProcMov->isEditing()) qryProcMov->cancel();
    qryProcMov->close();
    if (!ApagaPastaSimplificada(*qryPastas)) return;
    if (permiteComRegistro)
        ui::information(QStringLiteral("Os registros foram apagados. Fichas Tempo, Debites e Prazos foram mantidos por segurança. "
                                       "Se desejar, apague-os manualmente."));
    btnProcurarClick();
}

void TfrmPastaSimplificada_Consultivo::btnSegurancaClick()
{
    if (!qryPastas->isActive() || qryPastas->isEmpty()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::SegurancaRegistroPasta))) return;
    ui_common::AbreSeguranca(QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"), pastaAtual(), QStringLiteral("Pastas"),
                             texto(qryPastas->value(QStringLiteral("Descricao"))), this);
    core::LimpaRegistraSemEditar();
}

void TfrmPastaSimplificada_Consultivo::btnFatMinimoClick()
{
    if (!qryPastas->isActive() || qryPastas->isEmpty()) return;
    ui_common::TelaFatMinimoPastas* fatMinimo = nullptr;
    QWidget* tela = ui_common::createScreenWith(QStringLiteral("TfrmFatMinimoPastas"), this, fatMinimo);
    if (!tela) return;
    fatMinimo->inicia(qryPastas->value(QStringLiteral("id_pasta")).toInt(), pastaAtual());
    ui_common::DesabilitaMinimizar(tela);
    ui_common::showModal(tela);
}

// --- movements ---

void TfrmPastaSimplificada_Consultivo::bbtInsereClick()
{
    if (!qryProcMov->isActive() || qryProcMov->isEditing()) return;
    if (!podeMovimentar(true) || !ConfirmaProcessoEncerrado(*qryPastas)) return;
    qryProcMov->append();
    DefaultsNovaMovimentacao(*qryProcMov, *qryPastas);
    qryProcMov->setValue(QStringLiteral("Documento_Criado"), 0);
    qryProcMov->setValue(QStringLiteral("Faturada"), 0);
}

void TfrmPastaSimplificada_Consultivo::AplicaMostraCliente()
{
    const QVariant m = core::database().scalar(QStringLiteral("SELECT MostraCli FROM Rirod_codmov WHERE Codigo = :c"),
                                               {{QStringLiteral("c"), qryProcMov->value(QStringLiteral("CodMov"))}});
    qryProcMov->setValue(QStringLiteral("MCliente"), m.isValid() ? m : QVariant());
}

void TfrmPastaSimplificada_Consultivo::bbtGravarClick()
{
    if (!qryProcMov->isEditing()) return;
    const bool nova = qryProcMov->state() == DataSetState::Insert;
    const QString codMov = texto(qryProcMov->value(QStringLiteral("CodMov")));
    // 1 - 5
    if (codMov.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar a movimentação."));
        return;
    }
    AplicaMostraCliente();
    if (!nova && !core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    if (nova && folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::MovNovaPrazoAgora)) qryProcMov->setValue(QStringLiteral("Prazo"), QDateTime::currentDateTime());
    if (core::ObrigaDecisaoMov(codMov) && texto(qryProcMov->value(QStringLiteral("Descisao"))).isEmpty()) {
        ui::warning(QStringLiteral("Favor preencher a Decisão!"));
        if (dblDecisao->isEnabled()) dblDecisao->setFocus();
        return;
    }
    // 6
    if (pastaAtual().isEmpty()) {
        ui::error(QStringLiteral("Nao existe pasta Selecionada."));
        return;
    }
    if (core::EhGrupo(codMov)) {
        ui::error(QStringLiteral("Nao e permitido Grupos no Codigo de Movimentação"));
        return;
    }
    if (!podeMovimentar(true)) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryProcMov, QStringLiteral("Movimentação"))) return;
    if (nova) {
        AuditaMovimentacao(*qryProcMov, QStringLiteral("Inserir"));
        m_pastaMovInserida = pastaAtual();
    } else {
        AuditaMovimentacao(*qryProcMov, QStringLiteral("Gravar"));
        m_pastaMovInserida.clear();
        qryProcMov->setValue(QStringLiteral("Exportado"), MarcaExportado(texto(qryProcMov->value(QStringLiteral("Exportado")))));
    }
    // 7: the insert returns the new Ident into the record.
    if (!core::SalvaDataSet(*qryProcMov, QStringLiteral("Rirod_ProcMov"))) return;
    // 8
    if (nova) {
        db::Database db = qryProcMov->database();
        AtualizaPastaAposMovimentacao(db, m_pastaMovInserida);
    }
    obrigacaoFichaTempo();
    // 9
    cumprimentoPrazo();
}

void TfrmPastaSimplificada_Consultivo::obrigacaoFichaTempo()
{
    const int ident = qryProcMov->value(QStringLiteral("Ident")).toInt();
    if (ident <= 0) return;
    qryProcMov->locate(QStringLiteral("Ident"), ident);
    auto* dados = core::service<core::DadosPastas>();
    const QString codMov = texto(qryProcMov->value(QStringLiteral("CodMov")));
    if (!dados || !dados->VerificaAlertaCodMov(codMov, QStringLiteral("FT"))) return;
    ui::warning(QStringLiteral("*** ATENÇÃO ***") + QLatin1Char('\n') + QStringLiteral("Favor inserir a Ficha Tempo da movimentação."));
    auto* fichas = core::service<core::FichaTempoMovimentacao>();
    if (!fichas) {
        ui::information(core::notAvailableMessage());
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    core::EntradaFichaTempoMovimentacao e;
    e.pasta = pastaAtual();
    e.obs = texto(qryProcMov->value(QStringLiteral("Descricao")));
    e.entradaUnica = dm.LeParametroLogico(QStringLiteral("ObrigaFT"));
    e.data = qryProcMov->value(QStringLiteral("Data")).toDate();
    e.tipoEntrada = qryPastas->value(QStringLiteral("GeraFt")).toInt();
    e.movimentacao = ident;
    e.conta = texto(qryPastas->value(QStringLiteral("PRConta")));
    e.advogado = texto(qryProcMov->value(QStringLiteral("Advogado")));
    e.setor = dm.LeParametroLogico(QStringLiteral("UtilizaSetorCustoAdvogado"))
                  ? texto(db::lookupValue(*qryAdvogado, QStringLiteral("Codigo"), e.advogado, QStringLiteral("Setor")))
                  : texto(qryPastas->value(QStringLiteral("Setor")));
    e.cliente = texto(qryPastas->value(QStringLiteral("Cliente")));
    fichas->EntradaObrigatoria(e);
    reabreListasMovimentacao();
}

void TfrmPastaSimplificada_Consultivo::cumprimentoPrazo()
{
    if (m_prazoCumprir <= 0) return;
    const int prazo = m_prazoCumprir;
    const int ident = qryProcMov->value(QStringLiteral("Ident")).toInt();
    if (core::datamGer().sistemaLogico(QStringLiteral("Abre_Pasta_Cumprir_Prazo")) || m_habilitaCumprir) {
        try {
            db::Database db = core::database();
            VinculaPrazoMovimentacao(db, prazo, pastaAtual(), ident);
        } catch (const std::exception&) {
            // The movement stays saved; the deadline stays pending for the next save.
            ui::error(QStringLiteral("Erro ao vincular o prazo na movimentação"));
            return;
        }
    }
    m_prazoCumprir = 0;
    if (m_fechaAoGravar) {
        const auto aoFechar = std::move(m_aoFecharCumprimento);
        m_aoFecharCumprimento = {};
        close();
        if (aoFechar) aoFechar(prazo);
    }
}

void TfrmPastaSimplificada_Consultivo::bbtCancelarClick()
{
    if (qryProcMov->isEditing()) qryProcMov->cancel();
}

void TfrmPastaSimplificada_Consultivo::bbtApagarClick()
{
    if (!qryProcMov->isActive() || qryProcMov->isEditing()) return;
    if (qryProcMov->isEmpty()) {
        ui::warning(QStringLiteral("Não há registro selecionado."));
        return;
    }
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::MovimentacaoApagar))) return;
    if (!ui::confirm(QStringLiteral("Apagar este Registro?"))) return;
    ApagaMovimentacaoAtual(*qryProcMov);
}

void TfrmPastaSimplificada_Consultivo::BtGedMovClick() { gedMovimentacao(); }

void TfrmPastaSimplificada_Consultivo::BitBtn1Click() { novoPrazoMovimentacao(); }

void TfrmPastaSimplificada_Consultivo::SpeedButton6Click() { novaFichaMovimentacao(m_instalacao); }

void TfrmPastaSimplificada_Consultivo::SpeedButton2Click()
{
    const int mov = movimentacaoGravada();
    if (pastaAtual().isEmpty() || mov <= 0) return;
    QString obs;
    if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::DebiteTextoTipoIngles))
        obs = texto(core::database().scalar(QStringLiteral("SELECT DescricaoIngles FROM Rirod_TipoP WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), qryPastas->value(QStringLiteral("TipoP"))}})) +
              QLatin1Char('\r');
    else
        obs = texto(core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), qryProcMov->value(QStringLiteral("CodMov"))}}));
    AbreDebitePasta(*qryPastas,
                    {obs, QString(), qryProcMov->value(QStringLiteral("Data")).toDate(), QString::number(mov),
                     texto(qryProcMov->value(QStringLiteral("Advogado"))), QString()},
                    this);
}

void TfrmPastaSimplificada_Consultivo::BitBtn2Click() { novaFichaDaPasta(); }

void TfrmPastaSimplificada_Consultivo::BitBtn3Click() { novoPrazoDaPasta(); }

// --- number buttons ---

void TfrmPastaSimplificada_Consultivo::abreFichaNumero(const QVariant& numero)
{
    if (numero.isNull() || numero.toInt() <= 0) return;
    if (auto* m = shell::TMain_Form::instancia()) {
        if (QWidget* aberta = m->filhas->filha(QStringLiteral("TForm_ficha"))) {
            ui::information(QStringLiteral("Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente."));
            aberta->show();
            aberta->raise();
            return;
        }
    }
    ui_common::TelaFichaPasta* ficha = nullptr;
    if (QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_ficha"), shell::TMain_Form::instancia() ? nullptr : this, ficha)) {
        ficha->ProcuraFicha(numero.toInt());
        w->show();
    }
}

void TfrmPastaSimplificada_Consultivo::abrePrazoNumero(const QVariant& numero)
{
    if (numero.isNull() || numero.toInt() < 1) return;
    const QString mov = qryProcMov->isActive() && !qryProcMov->isEmpty() ? texto(qryProcMov->value(QStringLiteral("Ident"))) : QString();
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), QString(), 0, 3, mov, numero.toInt(), QString(), QString());
}

void TfrmPastaSimplificada_Consultivo::cxGridFTMovDBTableViewNumeroPropertiesButtonClick()
{
    if (qryFichaMov->isActive() && !qryFichaMov->isEmpty()) abreFichaNumero(qryFichaMov->value(QStringLiteral("Numero")));
}

void TfrmPastaSimplificada_Consultivo::Cx_Prazos_NumPropertiesButtonClick()
{
    if (TPrazoMov->isActive() && !TPrazoMov->isEmpty()) abrePrazoNumero(TPrazoMov->value(QStringLiteral("Ident")));
}

void TfrmPastaSimplificada_Consultivo::cx_PrazoPasta_NumPropertiesButtonClick()
{
    if (TPrazoPasta->isActive() && !TPrazoPasta->isEmpty()) abrePrazoNumero(TPrazoPasta->value(QStringLiteral("Ident")));
}

// --- registration ---

void registraTelaPastaConsultivo()
{
    ui_common::registerScreen(QStringLiteral("TfrmPastaSimplificada_Consultivo"),
                              [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
                                  const auto abertura = LeEntradaConsultivo(r.entry);
                                  TfrmPastaSimplificada_Consultivo* aberta = TfrmPastaSimplificada_Consultivo::instancia();
                                  if (abertura && abertura->recusaSeAberta && aberta) {
                                      ui::information(s("Por favor, encerre a operação com a tela de Pastas (Consultivo) e tente novamente."));
                                      return nullptr;
                                  }
                                  auto* tela = aberta && !(abertura && abertura->novaInstancia) ? aberta
                                                                                                 : new TfrmPastaSimplificada_Consultivo(parent);
                                  if (abertura) ui::executa(tela, [&] { tela->AbrePasta(*abertura, tela == aberta); });
                                  return tela;
                              });
}

} // namespace lavrix::folders_quick
