#include "folders/objects/abaobjetos.h"

#include "core/access/access.h"
#include "core/money/valormoeda.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/data/objetospastadados.h"
#include "folders/objects/calculovalorobjeto.h"
#include "folders/objects/gradeobjetos.h"
#include "folders/objects/consultaobjetos.h"
#include "folders/objects/padroespasta.h"
#include "folders/objects/painelcamposobjeto.h"
#include "folders/objects/painelcausapedir.h"
#include "folders/objects/painelclassificacaoobjeto.h"
#include "folders/objects/servicoobjetos.h"
#include "folders/objects/telavinculaobj.h"
#include "folders/objects/tfrm_objeto_valores.h"
#include "folders/objects/valoresobjetos.h"
#include "folders/objects/vinculosobjeto.h"
#include "folders/parties/regraspastas.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/rules/objetospasta_regras.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/contextopasta.h"
#include "folders/record/telapastas.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

const char* const kArquivo = "TProcObj";

// The amounts a new object starts at 0.
const char* const kValoresNovos[] = {"ValorPObj_Atual", "ValorFinal_O",    "ValorCond_O",     "ValorPObj",
                                     "ValorObj",        "ValorSetencaObj", "ValorAcordaoObj", "ValorProvisao"};
// The amounts an edit brings back to 0 when they are not above 0.
const char* const kValoresEdicao[] = {"ValorObj", "ValorPObj", "ValorCond_O", "ValorFinal_O", "ValorPObj_Atual"};

QPushButton* limpador(const char* nome, QWidget* pai) { return BotaoPequeno(nome, pai); }

bool positivo(const QVariant& v) { return !v.isNull() && Currency::fromVariant(v) > Currency(); }


} // namespace

AbaObjetos::AbaObjetos(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    m_bloquear = core::datamGer().LeParametroLogico(s("BloquearEdicaoPastasObjetos"));
    montaListas();
    if (QWidget* pagina = tela.paginaAba(s("Objetos"))) monta(pagina);
    tela.registraRamoAba(s("Objetos"), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(s("Objetos"), [this] { return m_obj.isEditing(); });
    bloqueiaSeLigado();
}

AbaObjetos::~AbaObjetos() = default;

QString AbaObjetos::pasta() const { return m_tela.pastaAtual(); }

QVariant AbaObjetos::dePasta(const char* campo) const
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return {};
    const db::Field* f = p.findField(s(campo));
    return f ? f->value() : QVariant();
}

bool AbaObjetos::parametro(const char* nome) const { return core::datamGer().LeParametroLogico(s(nome)); }

// ------------------------------------------------------------------ lists

void AbaObjetos::montaListas()
{
    db::Database db = m_tela.pastas().database();
    PreparaListasObjetosPasta(db, {&m_objetos, &m_decisoes, &m_tribunais, &m_psucesso, &m_moedas, &m_outrasPartes});

    m_obj.setDatabase(db);
    m_obj.setUpdateTable(s("Rirod_ObjetosMov"), {s("Id_ObjetoMov")});
    m_obj.setAutoEdit(true);
    const auto descricao = [](db::RecordSet* rs, const char* chave, const char* campo) {
        return [rs, chave, campo](const QVariant& valor) -> QVariant {
            if (valor.isNull() || !rs->isActive()) return {};
            return rs->lookup(QString::fromLatin1(chave), {valor}, QString::fromLatin1(campo));
        };
    };
    m_obj.addLookupField(s("Objeto_Ext"), db::ColumnType::Text, s("Objeto"), descricao(&m_objetos, "Codigo", "Descricao"))
        .setDisplayLabel(s("Objeto"));
    m_obj.addLookupField(s("Decisao_Ext"), db::ColumnType::Text, s("Decisao"), descricao(&m_decisoes, "Codigo", "Descricao"))
        .setDisplayLabel(s("Decisão"));
    m_obj.addLookupField(s("Tribunal_Ext"), db::ColumnType::Text, s("Tribunal"),
                         descricao(&m_tribunais, "Codigo", "Descricao"))
        .setDisplayLabel(s("Tribunal"));
    m_obj.addCalculatedField(s("DescricaoObj_Str"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return texto(r.value(s("DescricaoObj"))).left(250);
    });
    // The value details, formula results and corrected values.
    m_colunas = std::make_unique<ColunasConsultaObjetos>(m_obj);
    // Every opening first brings the folder's value entries up to date.
    m_obj.beforeOpen = [this](db::RecordSet&) { recalculaValores(); };

    m_obj.beforeInsert = [this](db::RecordSet&) {
        if (!unidadePermitida()) throw ui::Abort();
        if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetosPorProcesso)) {
            db::Database db = m_obj.database();
            const QVariant lawsuit = ProcessoPrincipalDaPasta(db, pasta());
            if (!lawsuit.isValid() || lawsuit.isNull()) {
                ui::warning(s("Não foi cadastrado um Processo. Cadastre o processo antes do objeto."));
                if (selecionaAba) selecionaAba(s("Processo"));
                throw ui::Abort();
            }
        }
    };
    m_obj.onNewRecord = [this](db::RecordSet& ds) { novoRegistro(ds); };
    m_obj.afterInsert = [this](db::RecordSet& ds) { aposInserir(ds); };
    m_obj.beforeEdit = [this](db::RecordSet&) {
        if (!unidadePermitida()) throw ui::Abort();
    };
    m_obj.afterEdit = [this](db::RecordSet& ds) { aposEditar(ds); };
    m_obj.beforePost = [this](db::RecordSet& ds) { antesPost(ds); };
    m_obj.afterWrite = [this](db::RecordSet& ds) { aposEscrever(ds); };
    m_obj.afterPost = [this](db::RecordSet& ds) { aposPost(ds); };
    m_obj.afterCancel = [this](db::RecordSet& ds) { aposCancelar(ds); };
    // A deletion through the record itself leaves its audit row first.
    m_obj.beforeDelete = [this](db::RecordSet& ds) {
        audita(s("Apagar"), pasta(), texto(ds.value(s("Objeto"))), DataAuditoriaObjeto(ds.value(s("Dt_RefValor"))));
    };
    m_obj.afterScroll = [this](db::RecordSet&) { aoMudarRegistro(); };
    connect(&m_obj, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
    connect(&m_obj, &db::RecordSet::rowsReset, this, [this] {
        m_colunas->aposAbrir();
        aoMudarRegistro();
    });
    connect(&m_obj, &db::RecordSet::currentChanged, this, [this](int) { aoMudarDados(); });
    connect(&m_obj, &db::RecordSet::fieldChanged, this, [this](db::Field*) { aoMudarDados(); });
}

void AbaObjetos::recalculaValores()
{
    db::Database db = m_obj.database();
    // The configuration in force for this screen: the first one read.
    if (!m_config) {
        m_config = std::make_unique<ConfigGradeValores>(ConfigGradeValores::le(db));
        m_colunas->defineConfig(m_config.get());
        // A stored formula that does not parse is told once; its columns stay empty.
        for (int n : m_config->formulas().recusadas()) ui::error(TextoErroFormula(n, m_config->formulas().motivo(n)));
    }
    const QString folder = m_obj.param(s("pasta")).toString();
    if (!folder.isEmpty()) AjustaValorObjetosComFuncoes(db, 0, folder);
}

void AbaObjetos::atualizaObjetos()
{
    if (!m_obj.isActive()) return;
    if (m_obj.isEditing()) m_obj.post();
    recalculaValores();
    m_obj.refresh();
}

void AbaObjetos::abreObjetos(const QString& folder)
{
    m_obj.clearParams();
    m_obj.setParam(s("pasta"), folder);
    // Some installations list the objects of the folder's current lawsuit only.
    const bool porProcesso = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetosPorProcesso);
    if (porProcesso) {
        db::Database db = m_obj.database();
        m_obj.setParam(s("D_Codigo"), ProcessoAtualDaPasta(db, folder));
    }
    m_obj.setSql(SqlConsultaObjetos(porProcesso));
    if (m_obj.isActive()) m_obj.close();
    m_obj.open();
    m_pasta = folder;
    for (const char* c : {"Causa_Pedir_Ext", "Causa_Real_Ext", "dt_termino_correcao", "DtHoraAtualizacaoReg"})
        if (db::Field* f = m_obj.findField(s(c))) f->setInUpdate(false);
    if (db::Field* f = m_obj.findField(s("Id_ObjetoMov"))) f->setAutoIncrement(true);
    for (const char* c : {"ValorObj", "ValorPObj", "ValorCond_O", "ValorFinal_O", "ValorPObj_Atual", "ValorSetencaObj",
                          "ValorAcordaoObj", "ValorProvisao"})
        if (db::Field* f = m_obj.findField(s(c))) f->setDisplayFormat(s("#,##0.00"));
    aoMudarEstado();
    aoMudarRegistro();
}

void AbaObjetos::abreListasPainel(const QString& folder)
{
    db::Database db = m_obj.database();
    for (db::RecordSet* rs : {&m_objetos, &m_decisoes, &m_tribunais, &m_psucesso, &m_moedas}) {
        if (rs->isActive()) rs->close();
        rs->open();
    }
    // The cause panel and the classification pickers read their lists for
    // the folder (courts of its lawsuits, co-litigants, its cost sector).
    if (m_causas) {
        m_causas->definePasta(folder, texto(dePasta("Setor")).trimmed());
        m_causas->abreListas();
        if (!m_selecao.isEmpty()) DBLookupComboBox20->setEnabled(false);
    }
    if (m_classificacao) {
        m_classificacao->definePasta(folder);
        m_classificacao->abreListas();
    }
    bloqueiaSeLigado();
    if (!m_outrasPartes.isActive() || m_outrasPartes.param(s("pasta")).toString() != folder) {
        if (m_outrasPartes.isActive()) m_outrasPartes.close();
        m_outrasPartes.setParam(s("pasta"), folder);
        m_outrasPartes.open();
    }
    if (cbxOutraParteObj) {
        const bool mostra = parametro("UsaTabelaOutraParte");
        if (cbxOutraParteObj->isEnabled())
            for (QWidget* w : m_painel->findChildren<QWidget*>())
                if (w->property("outraParte").toBool()) w->setVisible(mostra);
    }
}

bool AbaObjetos::carrega(const QString& folder)
{
    if (folder.isEmpty()) return true;
    Tpastas& pastas = m_tela.pastas();
    if (!pastas.isActive()) return true;
    if (m_obj.isEditing() && m_pasta == folder) return true;
    if (m_obj.isEditing()) m_obj.cancel();
    abreListasPainel(folder);
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetosPorProcesso)) {
        // The current lawsuit decides which objects are listed.
        db::Database db = m_obj.database();
        const QVariant atual = MarcaProcessoAtualDaPasta(db, folder);
        if (m_pasta != folder && m_obj.isActive()) m_obj.close();
        if (!atual.isNull() && atual.toInt() != 0 && !m_obj.isActive()) abreObjetos(folder);
        return true;
    }
    if (m_obj.isActive() && m_pasta == folder) {
        atualizaObjetos();
        aoMudarRegistro();
    } else {
        abreObjetos(folder);
    }
    return true;
}

// ------------------------------------------------------------------ layout

void AbaObjetos::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    m_painel = new QWidget(pagina);
    m_painel->setObjectName(s("pnlObjetos"));
    auto* pv = new QVBoxLayout(m_painel);
    pv->setContentsMargins(0, 0, 0, 0);

    m_grade = CriaGradeObjetos(&m_obj, m_painel);
    pv->addWidget(m_grade, 1);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* legenda) { return BotaoNaLinha(botoes, m_painel, nome, legenda); };
    BtnInserirObj = botao("BtnInserirObj", "Inserir");
    BtnEditarObj = botao("BtnEditarObj", "Editar");
    BtnGravaObj = botao("BtnGravaObj", "Gravar");
    BtnCancelarObj = botao("BtnCancelarObj", "Cancelar");
    BtnApagarObj = botao("BtnApagarObj", "Apagar");
    botoes->addSpacing(12);
    auto* Btn_Detalhe_Valores = botao("Btn_Detalhe_Valores", "Detalhes Valores");
    Btn_Detalhe_Valores->setToolTip(s("Detalhes dos valores do objeto"));
    m_detalhes << Btn_Detalhe_Valores;
    ui::conecta(Btn_Detalhe_Valores, &QPushButton::clicked, this, [this] { AbreDetalheValor(QString()); });
    botoes->addStretch(1);
    pv->addLayout(botoes);
    ui::conecta(BtnInserirObj, &QPushButton::clicked, this, [this] { BtnInserirObjClick(); });
    ui::conecta(BtnEditarObj, &QPushButton::clicked, this, [this] { BtnEditarObjClick(); });
    ui::conecta(BtnGravaObj, &QPushButton::clicked, this, [this] { BtnGravaObjClick(); });
    ui::conecta(BtnCancelarObj, &QPushButton::clicked, this, [this] { BtnCancelarObjClick(); });
    ui::conecta(BtnApagarObj, &QPushButton::clicked, this, [this] { BtnApagarObjClick(); });

    // The cause-of-action panel goes here when the installation uses it.
    m_areaCausa = new QVBoxLayout;
    m_areaCausa->setContentsMargins(0, 0, 0, 0);
    pv->addLayout(m_areaCausa);

    // The cause of action, its real cause and the object, above the fields.
    m_causas = new PainelCausaPedir(m_obj.database(), m_painel);
    m_causas->vincula(&m_obj);
    m_areaCausa->addWidget(m_causas);
    DBLookupComboBox20 = m_causas->seletorObjeto();
    ui_common::pintaControle(DBLookupComboBox20, ui_common::corObrigatoria());
    connect(m_causas, &PainelCausaPedir::selecaoMudou, this, [this](const QStringList& codigos) { m_selecao = codigos; });

    m_campos = new PainelCamposObjeto(&m_obj, {&m_psucesso, &m_outrasPartes, &m_moedas}, m_painel);
    PainelCamposObjeto* campos = m_campos;
    connect(campos, &PainelCamposObjeto::limpar, this, [this](const QString& campo) { limpa(campo); });
    connect(campos, &PainelCamposObjeto::detalheValor, this, [this](const QString& campo) { AbreDetalheValor(campo); });
    connect(campos, &PainelCamposObjeto::calculaCorrigido, this, [this] { SpeedButton68Click(); });
    connect(campos, &PainelCamposObjeto::valorPercentual, this, [this](int v) { rgValorPercentClick(v); });
    connect(campos, &PainelCamposObjeto::vinculaObjetos, this, [this] { btnVinculaObjetosClick(); });
    cbxPSucessoObj = campos->cbxPSucessoObj;
    cbxMoedaObj = campos->cbxMoedaObj;
    cbxOutraParteObj = campos->cbxOutraParteObj;
    edtDtRefValor = campos->edtDtRefValor;
    m_valores = campos->valores;
    m_detalhes << campos->detalhes;
    edtPercentual = campos->edtPercentual;
    edtValorCorrigidoObj = campos->edtValorCorrigidoObj;
    SpeedButton68 = campos->SpeedButton68;
    rbValor = campos->rbValor;
    rbPercentual = campos->rbPercentual;
    btnVinculaObjetos = campos->btnVinculaObjetos;
    cbxParteObjeto = campos->cbxParteObjeto;
    edtCDA = campos->edtCDA;
    edtDataObjeto = campos->edtDataObjeto;
    chkConfirmacao = campos->chkConfirmacao;
    memDescricaoObj = campos->memDescricaoObj;
    const auto limpaCampo = [this](QPushButton* b, const char* campo) {
        ui::conecta(b, &QPushButton::clicked, this, [this, campo] { limpa(s(campo)); });
    };

    // Decision, type, court, reason and responsible beside the fields; the
    // clear buttons of the first three go beside their pickers.
    m_classificacao = new PainelClassificacaoObjeto(m_obj.database(), m_painel);
    m_classificacao->vincula(&m_obj);
    DBLookupComboBox21 = m_classificacao->findChild<ui_common::ListaRestrita*>(s("DBLookupComboBox21"));
    DBLookupComboBox57 = m_classificacao->findChild<ui_common::ListaRestrita*>(s("DBLookupComboBox57"));
    cbxTribunalObj = m_classificacao->findChild<ui_common::ListaRestrita*>(s("DBLookupTribunalObjeto"));
    QList<QPushButton*> limpaClassificacao;
    if (auto* gc = qobject_cast<QGridLayout*>(m_classificacao->layout())) {
        const struct {
            QWidget* seletor;
            const char* nome;
            const char* campo;
        } limpadores[] = {{DBLookupComboBox21, "SB_Limpa_Decisao", "Decisao"},
                          {DBLookupComboBox57, "SB_Limpa_TipoObjeto", "codigo_tipo_objeto"},
                          {cbxTribunalObj, "SB_Limpa_TribunalObj", "Tribunal"}};
        for (const auto& l : limpadores) {
            const int i = l.seletor ? gc->indexOf(l.seletor) : -1;
            if (i < 0) continue;
            int linhaSel = 0, colunaSel = 0, rs = 0, cs = 0;
            gc->getItemPosition(i, &linhaSel, &colunaSel, &rs, &cs);
            auto* b = limpador(l.nome, m_classificacao);
            b->setFixedWidth(28);
            gc->addWidget(b, linhaSel, 2);
            limpaCampo(b, l.campo);
            limpaClassificacao << b;
        }
    }
    auto* lado = new QHBoxLayout;
    lado->setSpacing(12);
    lado->addWidget(m_classificacao, 2);
    lado->addWidget(campos, 3);
    pv->addLayout(lado);
    v->addWidget(m_painel, 1);

    // After the bound controls: the lock is put back over their own state.
    connect(&m_obj, &db::RecordSet::rowsReset, this, [this] { aplicaTrava(); });
    connect(&m_obj, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aplicaTrava(); });
    connect(&m_obj, &db::RecordSet::currentChanged, this, [this](int) { aplicaTrava(); });
    connect(&m_obj, &db::RecordSet::fieldChanged, this, [this](db::Field*) { aplicaTrava(); });

    m_limpaTravados = {campos->SB_Limpa_PSucesso, campos->SB_Limpa_DtRef, campos->SB_Limpa_Moeda, SpeedButton68};
    m_limpaTravados << limpaClassificacao;
    if (auto* b = m_causas->findChild<QPushButton*>(s("Spb_Limpa_Objetos"))) m_limpaTravados << b;
    aoMudarEstado();
}

// ------------------------------------------------------------------ state

void AbaObjetos::aoMudarEstado()
{
    if (!BtnInserirObj || !m_obj.isActive()) return;
    const db::DataSetState st = m_obj.state();
    const bool editando = m_obj.isEditing();
    const bool navegando = st == db::DataSetState::Browse;
    BtnInserirObj->setEnabled(!editando);
    BtnGravaObj->setEnabled(editando);
    BtnCancelarObj->setEnabled(editando);
    BtnApagarObj->setEnabled(navegando);
    BtnEditarObj->setEnabled(navegando);
    m_grade->setEnabled(!editando);
    for (QPushButton* b : std::as_const(m_detalhes)) b->setEnabled(!editando);
}

void AbaObjetos::aoMudarRegistro()
{
    if (btnVinculaObjetos)
        btnVinculaObjetos->setEnabled(m_obj.isActive() && !m_obj.isEmpty() && parametro("CorrecaoAutomaticaObj") &&
                                      m_obj.value(s("ValorPercent")).toInt() == 1);
    aoMudarDados();
}

void AbaObjetos::aoMudarDados()
{
    if (!edtValorCorrigidoObj) return;
    edtValorCorrigidoObj->clear();
    const bool temLinha = m_obj.isActive() && (!m_obj.isEmpty() || m_obj.isEditing());
    const int modo = temLinha ? m_obj.value(s("ValorPercent")).toInt() : -1;
    rbValor->setChecked(modo == 0);
    rbPercentual->setChecked(modo == 1);
    if (!temLinha) {
        // No object: neither option is ticked.
        for (QRadioButton* r : {rbValor, rbPercentual}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    if (temLinha && parametro("CorrecaoAutomaticaObj")) modoValorPercentual();
}

void AbaObjetos::modoValorPercentual()
{
    const bool percentual = m_obj.value(s("ValorPercent")).toInt() == 1;
    btnVinculaObjetos->setEnabled(percentual && m_obj.state() == db::DataSetState::Browse);
    edtPercentual->setEnabled(percentual);
    for (QWidget* w : {static_cast<QWidget*>(m_valores.value(0)), static_cast<QWidget*>(edtValorCorrigidoObj)})
        if (w) w->setEnabled(!percentual);
}

void AbaObjetos::rgValorPercentClick(int valorPercent)
{
    const bool temLinha = m_obj.isActive() && (!m_obj.isEmpty() || m_obj.isEditing());
    if (temLinha && m_obj.value(s("ValorPercent")).toInt() != valorPercent) {
        if (!m_obj.isEditing() && !entraEdicao()) {
            aoMudarDados();
            return;
        }
        m_obj.setValue(s("ValorPercent"), valorPercent);
    }
    const bool percentual = valorPercent == 1;
    edtPercentual->setEnabled(percentual);
    if (QLineEdit* valor = m_valores.value(0)) valor->setEnabled(!percentual);
    edtValorCorrigidoObj->setEnabled(!percentual);
    btnVinculaObjetos->setEnabled(false);
}

void AbaObjetos::SpeedButton68Click()
{
    if (!m_obj.isActive() || (m_obj.isEmpty() && !m_obj.isEditing())) return;
    // The value the objects grid shows: the same calculated column (the object
    // value library), so the button and the grid always agree.
    const QVariant corrigido = m_obj.value(s("ValorObjCorrigido"));
    edtValorCorrigidoObj->setText(corrigido.isNull() ? QString() : Currency::fromVariant(corrigido).toBr(2));
}

void AbaObjetos::AbreDetalheValor(const QString& campo)
{
    if (!m_obj.isActive() || (m_obj.isEmpty() && m_obj.state() != db::DataSetState::Insert)) return;
    TFrm_Objeto_Valores::Abre(m_painel, m_obj.value(s("Id_ObjetoMov")).toInt(), texto(m_obj.value(s("Objeto_Ext"))),
                              campo);
    if (!campo.isEmpty()) atualizaObjetos();
}

bool AbaObjetos::unidadePermitida()
{
    const QString unidade = texto(dePasta("Unidade")).trimmed();
    return unidade.isEmpty() || core::VerificaUnidadeUsuario(unidade);
}

void AbaObjetos::BloqueiaCamposObjeto(bool bloqueia)
{
    if (!m_painel) return;
    const bool on = !bloqueia;
    // Controls the component rules restricted stay so.
    const auto habilita = [on](QWidget* w) {
        if (!w) return;
        const int marca = ui_common::tagDe(w);
        if (on && (marca == ui_common::TagBloqueadoRegra || marca == ui_common::TagEntradaBloqueada)) return;
        w->setEnabled(on);
    };
    if (m_causas) {
        if (m_causas->moduloCausas())
            for (const char* nome : {"DBL_CausaPedir", "DBL_CasuaReal", "Spb_Limpa_CausaPedir", "ca", "Btn_Lista_Objeto"})
                habilita(m_causas->findChild<QWidget*>(s(nome)));
    }
    for (QWidget* w : {static_cast<QWidget*>(DBLookupComboBox20), static_cast<QWidget*>(cbxTribunalObj),
                       static_cast<QWidget*>(cbxPSucessoObj), static_cast<QWidget*>(DBLookupComboBox21),
                       static_cast<QWidget*>(cbxMoedaObj), static_cast<QWidget*>(DBLookupComboBox57),
                       static_cast<QWidget*>(cbxParteObjeto)})
        habilita(w);
    // The object picker stays off while a selection of codes waits.
    if (on && !m_selecao.isEmpty()) DBLookupComboBox20->setEnabled(false);
    for (QPushButton* b : std::as_const(m_limpaTravados)) habilita(b);
    m_travado = bloqueia;
    if (bloqueia) {
        aplicaTrava();
    } else {
        for (QWidget* w : camposTravados())
            if (db::FieldLink* l = db::FieldLink::of(w)) l->refresh();
    }
}

QList<QWidget*> AbaObjetos::camposTravados() const
{
    QList<QWidget*> r;
    for (QLineEdit* e : m_valores) r << e;
    r << edtCDA << edtDtRefValor << edtDataObjeto << memDescricaoObj;
    return r;
}

void AbaObjetos::aplicaTrava()
{
    // The bound edits follow the record's state; the lock goes on top.
    if (!m_travado || !m_painel) return;
    for (QLineEdit* e : std::as_const(m_valores)) e->setReadOnly(true);
    edtCDA->setReadOnly(true);
    edtDtRefValor->setReadOnly(true);
    edtDataObjeto->setReadOnly(true);
    memDescricaoObj->setReadOnly(true);
}

void AbaObjetos::bloqueiaSeLigado()
{
    if (m_bloquear) BloqueiaCamposObjeto(true);
}

void AbaObjetos::audita(const QString& operacao, const QString& par1, const QString& par2, const QString& cliente)
{
    core::GravaSeg(QString::fromLatin1(kArquivo), operacao, par1, par2, cliente);
}

void AbaObjetos::limpa(const QString& campo)
{
    if (!m_obj.isActive() || (m_obj.isEmpty() && !m_obj.isEditing())) return;
    if (!m_obj.isEditing() && !entraEdicao()) return;
    m_obj.setValue(campo, QVariant());
}

bool AbaObjetos::entraEdicao()
{
    try {
        m_obj.edit();
    } catch (const ui::Abort&) {
        return false;
    }
    return m_obj.isEditing();
}

void AbaObjetos::defineSelecaoObjetos(const QStringList& codigos)
{
    m_selecao = codigos;
    if (DBLookupComboBox20 && !m_selecao.isEmpty()) {
        if (m_obj.isEditing()) m_obj.setValue(s("Objeto"), QVariant());
        DBLookupComboBox20->setCurrentIndex(-1);
        DBLookupComboBox20->setEnabled(false);
    }
}

void AbaObjetos::limpaSelecaoObjetos()
{
    m_selecao.clear();
    if (m_causas) m_causas->limpaSelecao();
    if (DBLookupComboBox20) DBLookupComboBox20->setEnabled(true);
}

// ------------------------------------------------------------------ record events

void AbaObjetos::novoRegistro(db::RecordSet& ds)
{
    ds.setValue(s("Codigo_Comp"), pasta());
    ds.setValue(s("ValorPercent"), 0);
    if (!texto(dePasta("Tribunal")).trimmed().isEmpty()) ds.setValue(s("Tribunal"), dePasta("Tribunal"));
    if (!texto(dePasta("Psucesso")).trimmed().isEmpty()) ds.setValue(s("Psucesso_O"), dePasta("Psucesso"));
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetosPorProcesso)) {
        db::Database db = ds.database();
        ds.setValue(s("D_Codigo"), ProcessoPrincipalDaPasta(db, pasta()));
    }
}

void AbaObjetos::aposInserir(db::RecordSet& ds)
{
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetoPossibilidadeDaPasta)) ds.setValue(s("Psucesso_O"), dePasta("Psucesso"));
    if (m_bloquear) BloqueiaCamposObjeto(false);
    for (const char* c : kValoresNovos) ds.setValue(s(c), 0);
    if (m_classificacao) m_classificacao->defineTipoMotivo(QString());
    ds.setValue(s("Dt_RefValor"), QDateTime::currentDateTime());
}

void AbaObjetos::aposEditar(db::RecordSet& ds)
{
    audita(s("Alterar"), pasta(), texto(ds.value(s("Objeto"))), DataAuditoriaObjeto(ds.value(s("Dt_RefValor"))));
    BloqueiaCamposObjeto(false);
    for (const char* c : kValoresEdicao)
        if (!positivo(ds.value(s(c)))) ds.setValue(s(c), 0);
}

bool AbaObjetos::verificaModelo(db::RecordSet& ds)
{
    const db::Field& data = ds.fieldByName(s("Dt_RefValor"));
    if (!data.value().isNull() && data.value() != data.oldValue()) {
        if (!core::VerificaDataPassada(s("Data Ref."), false, false, data.value().toDateTime(), true)) return false;
    }
    if (!core::PodeMovimentarPasta(pasta(), true)) return false;
    return true;
}

void AbaObjetos::antesPost(db::RecordSet& ds)
{
    const bool inserindo = ds.state() == db::DataSetState::Insert;
    m_gravacao = Gravacao();
    m_gravacao.inserindo = inserindo;
    if (!verificaModelo(ds)) throw ui::Abort();
    if (m_painel && !ui_common::VerificaCamposObrigatorios(m_painel, &ds, s("Objetos"))) throw ui::Abort();
    if (const auto recusa = RecusaCodigoGrupoObjeto(texto(ds.value(s("Objeto"))), texto(ds.value(s("Decisao"))),
                                                    texto(ds.value(s("Tribunal"))))) {
        ui::warning(*recusa);
        throw ui::Abort();
    }
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetoValorFinalCalculado))
        ds.setValue(s("ValorFinal_O"), ValorFinalCalculadoObjeto(Currency::fromVariant(ds.value(s("ValorPObj"))),
                                                                 Currency::fromVariant(ds.value(s("ValorCond_O"))))
                                           .toVariant());
    if (parametro("CorrecaoAutomaticaObj") && !inserindo) {
        const db::Field& tipo = ds.fieldByName(s("ValorPercent"));
        const db::Field& percentual = ds.fieldByName(s("Percentual"));
        const qlonglong id = ds.value(s("Id_ObjetoMov")).toLongLong();
        db::Database db = ds.database();
        if (tipo.value().toInt() == 1 && percentual.value() != percentual.oldValue()) {
            m_gravacao.recalculaVinculos = true;
            m_gravacao.percentual = percentual.value().toDouble();
            // The shares are written with the row (aposEscrever); the value is their sum.
            Currency soma;
            for (const Currency& origem : ValoresOrigemDoVinculo(db, id))
                soma += ParteVinculo(origem, percentual.value().toDouble());
            ds.setValue(s("ValorObj"), (soma > Currency() ? soma : Currency()).toVariant());
        }
        if (tipo.oldValue().toInt() == 0 && tipo.value().toInt() == 1 && ObjetoEhOrigemVinculo(db, id)) {
            ui::warning(s("O valor deste objeto está vinculado ao percentual de outro objeto, portanto, a alteração não "
                          "é permitida."));
            throw ui::Abort();
        }
    }
    m_gravacao.provisaoAntiga = Currency::fromVariant(ds.fieldByName(s("ValorProvisao")).oldValue());
}

void AbaObjetos::aposEscrever(db::RecordSet& ds)
{
    db::Database db = ds.database();
    // The audit row and the link shares go with the row itself.
    core::GravaSegNaConexao(db, core::session().userCode, QString::fromLatin1(kArquivo),
                            m_gravacao.inserindo ? s("Inserir") : s("Gravar"), pasta(), texto(ds.value(s("Objeto"))),
                            DataAuditoriaObjeto(ds.value(s("Dt_RefValor"))));
    if (m_gravacao.recalculaVinculos)
        RecalculaVinculosObjeto(db, ds.value(s("Id_ObjetoMov")).toLongLong(), m_gravacao.percentual);
}

void AbaObjetos::aposPost(db::RecordSet& ds)
{
    // The provision history, on the key the row was written under.
    const QString possibilidade = texto(ds.value(s("Psucesso_O"))).trimmed();
    if (!possibilidade.isEmpty()) {
        db::Database db = ds.database();
        const QVariant ps = IdPossibilidadeSucesso(db, possibilidade);
        if (ps.isValid() && !ps.isNull())
            GravaHistoricoProvisao(ds.value(s("Id_ObjetoMov")).toInt(), ps,
                                   Currency::fromVariant(ds.value(s("ValorProvisao"))),
                                   m_gravacao.inserindo ? Currency() : m_gravacao.provisaoAntiga);
    }
    aposGravarObjetos();
    if (btnVinculaObjetos)
        btnVinculaObjetos->setEnabled(parametro("CorrecaoAutomaticaObj") && ds.value(s("ValorPercent")).toInt() == 1);
    m_obrigatorio = Obrigatorio();
}

void AbaObjetos::aposGravarObjetos()
{
    Tpastas& pastas = m_tela.pastas();
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ObjetosTotalizamPasta)) {
        TotaisPastaObjetos(pastas);
        if (selecionaAba) selecionaAba(s("Objetos"));
    }
    if (core::datamGer().sistemaInteiro(s("PastaVObjeto")) == 2) {
        AbaValores aba = AbaValores::Nenhuma;
        VerificaValoresObjetos(pastas, true, 2, &aba);
        if (aba == AbaValores::Objetos && selecionaAba) selecionaAba(s("Objetos"));
    }
}

void AbaObjetos::aposCancelar(db::RecordSet&)
{
    if (!m_obrigatorio.ativo) return;
    audita(s("Cancel Obj. Obrigat."), m_obrigatorio.pasta, s("Cod. Mov: ") + QString::number(m_obrigatorio.ident),
           QDate::currentDate().toString(s("dd/MM/yyyy")));
    m_obrigatorio = Obrigatorio();
}

} // namespace lavrix::folders
