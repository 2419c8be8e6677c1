/*
 * Collects the filters of the folder report, runs the selection and hands the screen to the
 * installed printing function. Construction ends in FormCreate, which applies the session's
 * profile and clears the presets; the opening methods may then set presets, and the first show
 * runs FormShow, which loads the lists and can start the preview by itself. Abre freezes the
 * filter in m_filtroAberto and fills m_pastas and m_calculo, on which Detalhes later depends. For
 * labels, BitBtn1Click runs Abre and gathers codes over several runs.
 */
#include "reports/screens/trel_proc.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "core/datamodule/consultasdados.h"
#include "reports/rules/ajusterelproc.h"
#include "reports/rules/comportamentorelproc.h"
#include "reports/screens/abasrelproc.h"
#include "reports/screens/impressaorelproc.h"
#include "reports/screens/painelopcoesrelproc.h"
#include "shell/main/instalacao.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

QString tr_(const char* t) { return QString::fromUtf8(t); }

// A static inside a function is created at its first use, so the installation works from any
// start-up order. Until then the function is empty, which PreviewClick tests.
ImpressaoRelProc& impressaoInstaladaRelProc()
{
    static ImpressaoRelProc impressao;
    return impressao;
}

// Compared with the program profile's Tipo in FormCreate, where it hides the contract filter.
constexpr int kTipoSistemaSemContrato = 10;
// The largest row count exported without asking: 24999 rows go through, 25000 bring up the
// question in Abre.
constexpr int kLimiteExcelRelProc = 24999;

} // namespace

// One printing function serves the whole program; a later call replaces the earlier one.
void InstalaImpressaoRelProc(ImpressaoRelProc impressao) { impressaoInstaladaRelProc() = std::move(impressao); }

TRel_Proc::TRel_Proc(QWidget* parent) : QDialog(parent)
{
    setObjectName(tr_("Rel_Proc"));
    setWindowTitle(tr_("Relatório Pastas/Processos"));
    auto* externo = new QVBoxLayout(this);
    // The filters scroll in the report's fixed width.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(tr_("ScrollBox1"));
    // The content follows the width of the scroll area, and with the horizontal bar off it scrolls
    // vertically.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* conteudo = new QWidget(rolagem);
    auto* raiz = new QVBoxLayout(conteudo);
    PageControl1 = new QTabWidget(conteudo);
    PageControl1->setObjectName(tr_("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    m_abas = new AbasRelProc(PageControl1, this);
    auto* painel = new QWidget(conteudo);
    painel->setObjectName(tr_("Panel1"));
    m_opcoes = new PainelOpcoesRelProc(painel);
    raiz->addWidget(painel);
    rolagem->setWidget(conteudo);
    externo->addWidget(rolagem, 1);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(tr_("&Adicionar Lista"), this);
    BitBtn1->setObjectName(tr_("BitBtn1"));
    Preview = new QPushButton(tr_("&Preview"), this);
    Preview->setObjectName(tr_("Preview"));
    BitBtn2 = new QPushButton(tr_("&Cancela"), this);
    BitBtn2->setObjectName(tr_("BitBtn2"));
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(Preview);
    botoes->addWidget(BitBtn2);
    externo->addLayout(botoes);

    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(Preview, &QPushButton::clicked, this, [this] { PreviewClick(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    // The installation's model rules of the filters (Orvane's model 4).
    ui::conecta(m_opcoes->cbxModelo, &QComboBox::currentIndexChanged, this,
                [this] { AtualizaControles(m_opcoes->cbxModelo->currentData().toInt()); });
    // A group change toggles two buttons, the one left and the one chosen; reacting to the checked
    // one alone runs detalhesClick once. Positions without a button are skipped.
    for (int i = 0; i < 6; ++i)
        if (QRadioButton* r = AbasRelProc::opcao(m_opcoes->detalhes, i))
            ui::conecta(r, &QRadioButton::toggled, this, [this](bool marcado) {
                if (marcado) detalhesClick();
            });
    // Last, because it works on the tabs, the options and the buttons created above, with their
    // signals already connected.
    FormCreate();
}

TRel_Proc::~TRel_Proc() = default;

// Without a rule for this profile and model the controls are left as they are. Otherwise each
// listed control is switched together with the labels that have it as buddy; names not found on
// the screen are skipped.
void TRel_Proc::AtualizaControles(int modelo)
{
    const std::optional<bool> habilita = HabilitaControlesModelo4(m_contexto.perfil, modelo);
    if (!habilita) return;
    const QList<QLabel*> rotulos = findChildren<QLabel*>();
    for (const QString& nome : ControlesForaDoModelo4Orvane()) {
        QWidget* w = findChild<QWidget*>(nome);
        if (!w) continue;
        // The unit and the time sheets stay as the user's rights have them.
        bool liga = *habilita;
        // The user's rights can only narrow the model's answer: a control the model disables stays
        // disabled whatever the rights are.
        if (w == m_abas->dbUnidade) liga = liga && core::session().allUnits;
        if (w == m_opcoes->CheckBox5)
            liga = liga && ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaRelatorioFichas), false);
        w->setEnabled(liga);
        for (QLabel* l : rotulos)
            if (l->buddy() == w) l->setEnabled(liga);
    }
}

void TRel_Proc::AjustaLabels()
{
    core::Labels();
    // The qualifier is needed: inside this method the plain name would find the member, not the
    // free function that returns the captions.
    const LegendasValorRelProc l = reports::AjustaLabels(core::legendas());
    // The labels are looked up by object name, so renaming one on the tabs would silently leave
    // its caption unchanged.
    if (auto* r = findChild<QLabel*>(QStringLiteral("Label44"))) r->setText(l.valorProvavelEntre);
    if (auto* r = findChild<QLabel*>(QStringLiteral("Label46"))) r->setText(l.valorFinalEntre);
    if (auto* r = findChild<QLabel*>(QStringLiteral("Label42"))) r->setText(l.possibPerda);
    // The sixth order of "Listar por:".
    if (QRadioButton* b = AbasRelProc::opcao(m_opcoes->indiceB, int(OrdemRelProc::PossibPerda))) b->setText(l.possibPerda);
}

void TRel_Proc::FormCreate()
{
    // Read first: filling the model list below can change cbxModelo, whose signal runs
    // AtualizaControles with this context.
    m_contexto = contextoRelProcDaSessao();
    const PerfilRelProc perfil = PerfilDoRelProc(m_contexto.perfil);
    AbasRelProc& a = *m_abas;
    PainelOpcoesRelProc& o = *m_opcoes;
    a.lblAtivoPassivo->setVisible(perfil.ativoPassivo);
    a.cbxAtivoPassivo->setVisible(perfil.ativoPassivo);
    // The highest starting model wins: a profile with both iniciaModelo4 and iniciaModelo2 starts
    // on 4, with subtituloSempre still true. With none of the three it starts on 1.
    o.defineModelos(perfil.modelo4, perfil.modelo5,
                    perfil.iniciaModelo4 ? 4 : perfil.iniciaModelo3 ? 3 : perfil.iniciaModelo2 ? 2 : 1);
    o.subtituloSempre = perfil.iniciaModelo2;
    // Called directly because a combo box gives no signal when its index stays the same.
    o.cbxModeloChange();
    // The casts give the list one common element type; the three pointers are of different
    // classes.
    for (QWidget* w : {static_cast<QWidget*>(a.lblAdvogadoCooperador), static_cast<QWidget*>(a.DblcbAdvogadoCooperador),
                       static_cast<QWidget*>(a.DbtnLimpaAdvogadoCooperador)})
        w->setVisible(perfil.advogadoCooperador);
    if (perfil.advogadosAtivos) a.SomenteAdvogadosAtivos();
    if (perfil.desabilitaFaseRitoEsfera)
        for (QComboBox* c : {a.DBLookupComboBox17, a.DBLookupComboBox32, a.DBLookupComboBox19}) c->setEnabled(false);
    // The value captions first; an installation's own captions go over them.
    AjustaLabels();
    core::PersonalizaTelaInstalacao(this, m_contexto.perfil);
    core::Limita_acesso_adv_Setor(a.Edit3, a.btnSetor);
    PageControl1->setCurrentIndex(0);
    const core::Session& sessao = core::session();
    a.dbUnidade->setEnabled(sessao.allUnits);
    // Kept as a property because the unit is chosen in FormShow, after carregaListas has run.
    if (!sessao.unit.isEmpty()) a.dbUnidade->setProperty("unidadeInicial", sessao.unit);
    if (ui_common::acessoPermitido(QString::fromLatin1(core::access::Visitante), false)) {
        // A visitor sees only his own client's authorised movements.
        a.Editcli->setEnabled(false);
        a.procbuton->setEnabled(false);
        a.Editcli->setText(sessao.lawyerCode);
        AbasRelProc::defineIndice(a.RadioGroup1, int(AutorizacaoMovRelProc::SomenteAutorizadas));
        // Hidden once its value is set, so the visitor cannot choose another one.
        a.RadioGroup1->setVisible(false);
    }
    o.cbDescricaoObjetos->setChecked(perfil.descricaoObjetos);
    if (perfil.iniciaAutorizadas) AbasRelProc::defineIndice(a.RadioGroup1, int(AutorizacaoMovRelProc::SomenteAutorizadas));
    if (shell::programa().perfil.Tipo == kTipoSistemaSemContrato)
        for (QWidget* w : {static_cast<QWidget*>(a.lblContrato), static_cast<QWidget*>(a.EdtContrato), static_cast<QWidget*>(a.btnContrato)})
            w->setVisible(false);
    ui_common::AplicaRegrasTela(this);
    core::travaCliente(a.Editcli);
    core::travaCliente(a.procbuton);
    // The Word work table is not offered.
    if (QRadioButton* word = AbasRelProc::opcao(o.detalhes, int(TipoRelProc::ArquivoWord))) word->setVisible(false);
    // The presets are emptied here, within construction, so an opening method called on the
    // finished screen keeps what it sets.
    m_listPastas.clear();
    m_listaPastas.clear();
    m_identPastaFisica = 0;
    m_previewAutomatico = false;
    detalhesClick();
}

// Runs once, at the first show, after the opening methods have had their chance to set presets.
// The lists must be loaded before the unit can be looked up in them.
void TRel_Proc::FormShow()
{
    ui_common::ConfiguraComponentes(this);
    AbasRelProc& a = *m_abas;
    a.combotipo->setCurrentText(tr_("Todos"));
    a.cmbStatusPrc->setCurrentText(tr_("Todos"));
    AbasRelProc::defineIndice(m_opcoes->indiceB, int(OrdemRelProc::Numero));
    a.carregaListas();
    // findData gives -1 for a unit that is not in the list; qMax turns it into 0, the first entry,
    // instead of an empty selection.
    if (const QString u = a.dbUnidade->property("unidadeInicial").toString(); !u.isEmpty())
        a.dbUnidade->setCurrentIndex(qMax(0, a.dbUnidade->findData(u)));
    m_opcoes->CheckBox5->setEnabled(ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaRelatorioFichas), false));
    m_listaEtiquetas.clear();
    m_codigosEtiquetas.clear();
    // Repeated because the label list has just been emptied: if an opening chose labels, Preview
    // stays disabled until codes are added.
    detalhesClick();
    resize(705, qMax(height(), 640));
    ui_common::centralizaNaTela(this); // grown after Qt placed it: back inside the screen
    if (core::datamGer().LeParametroLogico(tr_("CorrecaoAutomatica")))
        AbasRelProc::defineIndice(m_opcoes->rgCorrecao, int(FinalCorrecaoRelProc::UltimaDataIndice));
    // Set by relatorioPastas. It comes last so that the preview works with the loaded lists and
    // the chosen defaults.
    if (m_previewAutomatico) ui::executa(this, [this] { PreviewClick(); });
}

void TRel_Proc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends this event at each show, so the flag keeps a later one from resetting the user's
    // filters. It is set before FormShow, which may open the preview while still running.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

void TRel_Proc::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- the openings of the folder screen

void TRel_Proc::etiqueta(const QString& pastaFisica, bool exibeVolume)
{
    // Text that is not a number gives 0, the same value FormCreate sets when there is no preset.
    m_identPastaFisica = pastaFisica.toInt();
    m_opcoes->chbEtiqueta->setChecked(exibeVolume);
    AbasRelProc::defineIndice(m_opcoes->detalhes, int(TipoRelProc::Etiqueta));
}

void TRel_Proc::etiquetaSelecao(bool exibeVolume, const QStringList& pastas)
{
    // This list replaces the earlier one. It is separate from the similarly named m_listPastas,
    // which relatorioPastas and imprimePasta add to; Filtro passes both on.
    m_listaPastas = pastas;
    m_opcoes->chbEtiqueta->setChecked(exibeVolume);
    AbasRelProc::defineIndice(m_opcoes->detalhes, int(TipoRelProc::Etiqueta));
}

void TRel_Proc::relatorioPastas(const QStringList& pastas)
{
    for (const QString& p : pastas)
        if (!p.isEmpty()) m_listPastas << p;
    // The preview does not start here but at the end of FormShow, when the screen is first shown.
    m_previewAutomatico = true;
}

void TRel_Proc::imprimePasta(const QString& pasta)
{
    // Adds to the list, so repeated calls gather several folders; unlike relatorioPastas it does
    // not ask for the automatic preview.
    if (!pasta.isEmpty()) m_listPastas << pasta;
}

// --- the run

FiltroRelProc TRel_Proc::Filtro() const
{
    // The tabs and the options write first; the movement count and the presets are set after them
    // and so have the last word.
    FiltroRelProc f;
    m_abas->preenche(f);
    m_opcoes->preenche(f);
    bool ok = false;
    const int qtd = m_abas->edtQtdMov->text().trimmed().toInt(&ok);
    // " 12 " gives 12; an empty or non-numeric field gives 0.
    f.qtdMovimentos = ok ? qtd : 0;
    f.listPastas = m_listPastas;
    f.listaPastas = m_listaPastas;
    f.identPastaFisica = m_identPastaFisica;
    return f;
}

bool TRel_Proc::Abre()
{
    // The filter is taken once per run. Detalhes uses this copy, so changing the controls
    // afterwards does not make the details differ from the rows.
    m_filtroAberto = Filtro();
    // Emptied before anything can stop the run: if the user declines, pastas() is empty rather
    // than holding the former result.
    m_pastas.clear();
    db::Database& db = core::database();
    MontaSelecaoRelProc(db, m_filtroAberto, m_contexto);
    const QList<LinhaRelProc> linhas = LePastasRelProc(db, m_filtroAberto, m_contexto);
    if (m_filtroAberto.tipo == TipoRelProc::ParaExcel && linhas.size() > kLimiteExcelRelProc &&
        !ui::confirm(tr_("Foram encontrados muitos registros para exportação, talvez o Excel não suporte a abertura desta "
                         "planilha.\rDeseja continuar ?"),
                     tr_("*** ATENÇÃO ***"), ui::PromptKind::Warning))
        return false;
    // A new calculation for each run, kept beyond this method because Detalhes needs it for the
    // rows of the same run.
    m_calculo = std::make_unique<CalculoRelProc>(db, m_filtroAberto, m_contexto);
    m_pastas.reserve(linhas.size());
    for (const LinhaRelProc& l : linhas) m_pastas << m_calculo->calculaPasta(l);
    return true;
}

DetalhesRelProc TRel_Proc::Detalhes(int linha)
{
    // A row outside the result, or a call before the first run, gives empty details instead of an
    // error.
    if (linha < 0 || linha >= m_pastas.size() || !m_calculo) return {};
    const PastaRelProc& p = m_pastas[linha];
    DetalhesRelProc d = LeDetalhesRelProc(core::database(), p.codigo(), m_filtroAberto, m_contexto);
    m_calculo->calculaDetalhes(d, p);
    return d;
}

void TRel_Proc::BitBtn1Click()
{
    if (!Abre()) return;
    if (m_pastas.isEmpty()) {
        ui::information(tr_("Nenhum registro encontrado."));
        return;
    }
    QStringList codigos;
    for (const PastaRelProc& p : m_pastas) {
        QString c = p.codigo();
        // Quotes are doubled and the code is enclosed, ready for an SQL list: D'1 becomes 'D''1'.
        c.replace(QLatin1Char('\''), tr_("''"));
        codigos << QLatin1Char('\'') + c + QLatin1Char('\'');
        // The code list keeps each code once, in order of arrival, whereas the quoted text takes
        // each batch whole: adding folder 12 twice gives '12','12' in the text but one 12 here.
        if (!m_codigosEtiquetas.contains(p.codigo())) m_codigosEtiquetas << p.codigo();
    }
    // Joins this batch to the earlier ones; the first batch gets no leading comma.
    if (!m_listaEtiquetas.isEmpty()) m_listaEtiquetas += QLatin1Char(',');
    m_listaEtiquetas += codigos.join(QLatin1Char(','));
    Preview->setEnabled(!m_listaEtiquetas.isEmpty());
    ui::information(tr_("Lista adicionado com sucesso."));
}

void TRel_Proc::PreviewClick()
{
    // The date matters when the correction box is offered and set to an informed date. isHidden
    // looks at the box itself, so it answers the same even while a parent is not shown.
    if (!m_opcoes->gbCorrecao->isHidden() &&
        AbasRelProc::indice(m_opcoes->rgCorrecao) == int(FinalCorrecaoRelProc::DataInformada) &&
        !DataDigitadaRelProc(m_opcoes->edtDataCorrecao->text()).isValid()) {
        ui::warning(tr_("Não foi informada uma data válida para cálculo de correção e juros."));
        return;
    }
    // The print entry chooses the layout, runs the selection and prints.
    if (!impressaoInstaladaRelProc()) {
        ui_common::tellNotAvailable();
        return;
    }
    impressaoInstaladaRelProc()(*this);
}

void TRel_Proc::detalhesClick()
{
    const bool etiquetas = AbasRelProc::indice(m_opcoes->detalhes) == int(TipoRelProc::Etiqueta);
    BitBtn1->setEnabled(etiquetas);
    // Labels need at least one gathered code before they can be previewed; the other types need
    // none. BitBtn1Click fills both label lists together, so its own test of the quoted text
    // agrees with this one.
    Preview->setEnabled(!etiquetas || !m_codigosEtiquetas.isEmpty());
    Preview->setText(etiquetas ? tr_("Configuração\n&Etiqueta") : tr_("&Preview"));
}

} // namespace lavrix::reports
