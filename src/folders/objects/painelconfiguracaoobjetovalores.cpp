#include "folders/objects/painelconfiguracaoobjetovalores.h"

#include "core/routines/formula.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

using ::lavrix::text::s;

namespace {
// The caption of a formula that is not being edited.
const QColor kCorFormulaParada(0, 128, 128);
} // namespace

PainelConfiguracaoObjetoValores::PainelConfiguracaoObjetoValores(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsConfiguracao"));
    QWidget* pagina = this;
    auto* v = new QVBoxLayout(pagina);
    auto* bases = new QGroupBox(s("Bases de cálculo"), pagina);
    auto* gb = new QGridLayout(bases);
    cbxBaseInss = new QComboBox(bases);
    cbxBaseInss->setObjectName(s("cbxBaseInss"));
    cbxBaseHonorario = new QComboBox(bases);
    cbxBaseHonorario->setObjectName(s("cbxBaseHonorario"));
    gb->addWidget(new QLabel(s("Base de cálculo do INSS:"), bases), 0, 0);
    gb->addWidget(cbxBaseInss, 0, 1);
    gb->addWidget(new QLabel(s("Base de cálculo dos honorários:"), bases), 1, 0);
    gb->addWidget(cbxBaseHonorario, 1, 1);
    gb->setColumnStretch(1, 1);
    v->addWidget(bases);

    auto* formulas = new QGroupBox(s("Fórmulas (digite \"=\" na fórmula para editá-la)"), pagina);
    auto* gf = new QGridLayout(formulas);
    for (int n = 1; n <= 4; ++n) {
        auto* l = new QLabel(s("Fórmula ") + QString::number(n) + s(":"), formulas);
        l->setObjectName(s("lblFormula") + QString::number(n));
        auto* e = new QLineEdit(formulas);
        e->setObjectName(s("edtFormula") + QString::number(n));
        e->setMaxLength(255);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setAcceptDrops(false);
        e->installEventFilter(this);
        gf->addWidget(l, n - 1, 0);
        gf->addWidget(e, n - 1, 1);
        lblFormulas << l;
        edtFormulas << e;
    }
    // The field combo and "Limpar" stand beside the formula being edited.
    pnlCamposFormula = new QWidget(formulas);
    pnlCamposFormula->setObjectName(s("pnlCamposFormula"));
    cbxCamposFormula = new QComboBox(pnlCamposFormula);
    cbxCamposFormula->setObjectName(s("cbxCamposFormula"));
    cbxCamposFormula->setToolTip(s("Campo a inserir na fórmula"));
    cbxCamposFormula->setMinimumContentsLength(18);
    cbxCamposFormula->setPlaceholderText(s("Inserir campo na fórmula"));
    btnLimpar = new QPushButton(s("Limpar"), pnlCamposFormula);
    btnLimpar->setObjectName(s("btnLimpar"));
    auto* h = new QHBoxLayout(pnlCamposFormula);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(cbxCamposFormula, 1);
    h->addWidget(btnLimpar);
    m_gradeFormulas = gf;
    gf->addWidget(pnlCamposFormula, 4, 1);
    gf->setColumnStretch(1, 3);
    gf->setColumnStretch(2, 2);
    v->addWidget(formulas);
    v->addStretch(1);

    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    btnSalvar = new QPushButton(s("Salvar"), pagina);
    btnSalvar->setObjectName(s("btnSalvar"));
    barra->addWidget(btnSalvar);
    v->addLayout(barra);

    ui::conecta(cbxCamposFormula, &QComboBox::activated, this, [this](int i) { cbxCamposFormulaSelect(i); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { emit salvar(); });
    encerraEdicaoFormulas();
}

void PainelConfiguracaoObjetoValores::preencheListas()
{
    cbxCamposFormula->clear();
    for (const core::CampoFormula& c : core::CamposFormula()) cbxCamposFormula->addItem(c.legenda, c.coluna);
    cbxCamposFormula->setCurrentIndex(-1);
    for (QComboBox* base : {cbxBaseInss, cbxBaseHonorario}) {
        base->clear();
        for (const QString& coluna : core::ColunasBaseFormula()) {
            const QString legenda = core::LegendaCampoFormula(coluna);
            base->addItem(legenda.isEmpty() ? coluna : legenda, coluna);
        }
    }
}

void PainelConfiguracaoObjetoValores::mostra(const ConfigValoresObjeto& config)
{
    for (int n = 0; n < 4; ++n) edtFormulas[n]->setText(config.formulas[n]);
    const auto seleciona = [](QComboBox* c, const QString& coluna) {
        const int i = c->findData(core::ColunaBase(coluna).isEmpty() ? core::ColunaBasePadrao() : core::ColunaBase(coluna));
        c->setCurrentIndex(i);
    };
    seleciona(cbxBaseInss, config.campoCalcInss);
    seleciona(cbxBaseHonorario, config.campoCalcHonorario);
}

ConfigValoresObjeto PainelConfiguracaoObjetoValores::configuracao() const
{
    ConfigValoresObjeto config;
    config.campoCalcInss = cbxBaseInss->currentData().toString();
    config.campoCalcHonorario = cbxBaseHonorario->currentData().toString();
    if (config.campoCalcInss.isEmpty()) config.campoCalcInss = core::ColunaBasePadrao();
    if (config.campoCalcHonorario.isEmpty()) config.campoCalcHonorario = core::ColunaBasePadrao();
    for (int n = 0; n < 4; ++n) config.formulas[n] = edtFormulas[n]->text();
    return config;
}

bool PainelConfiguracaoObjetoValores::eventFilter(QObject* watched, QEvent* event)
{
    const int n = edtFormulas.indexOf(qobject_cast<QLineEdit*>(watched));
    if (n < 0 || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const QString t = tecla->text();
    if (m_formulaAtiva != n + 1) {
        // "=" starts editing the formula; nothing else is typed into it.
        if (t == QLatin1String("=")) {
            ui::executa(this, [&] { ativaFormula(n + 1); });
            return true;
        }
        return !t.isEmpty();
    }
    // Pasting would bring in what the keys cannot.
    if (tecla->matches(QKeySequence::Paste)) return true;
    if (t.isEmpty()) return false; // caret movement and the like
    static const QString permitidos = s(" ()*+-./0123456789\b\x7f");
    return !(t.size() == 1 && permitidos.contains(t.at(0)));
}

void PainelConfiguracaoObjetoValores::ativaFormula(int numero)
{
    m_formulaAtiva = numero;
    for (int i = 0; i < edtFormulas.size(); ++i) {
        const bool ativa = i + 1 == numero;
        QLineEdit* e = edtFormulas[i];
        e->setReadOnly(!ativa);
        ui_common::pintaControle(e, ativa ? QColor(Qt::white) : ui_common::corSomenteLeitura());
        QPalette p = lblFormulas[i]->palette();
        p.setColor(QPalette::WindowText, ativa ? QColor(Qt::black) : kCorFormulaParada);
        lblFormulas[i]->setPalette(p);
    }
    if (m_gradeFormulas) {
        if (numero > 0) m_gradeFormulas->addWidget(pnlCamposFormula, numero - 1, 2);
        else m_gradeFormulas->addWidget(pnlCamposFormula, 4, 1);
    }
    if (numero > 0) {
        QLineEdit* e = edtFormulas[numero - 1];
        e->setFocus();
        e->setCursorPosition(e->text().size());
    }
}

void PainelConfiguracaoObjetoValores::cbxCamposFormulaSelect(int indice)
{
    if (m_formulaAtiva == 0) {
        ui::information(s("Nenhuma fórmula iniciada !"));
        return;
    }
    const QString coluna = cbxCamposFormula->itemData(indice).toString();
    if (coluna.isEmpty()) return;
    QLineEdit* e = edtFormulas[m_formulaAtiva - 1];
    const QString token = s(" $") + coluna + s(" ");
    QString atual = e->text();
    int pos = e->cursorPosition();
    if (pos <= 0) pos = atual.size();
    atual.insert(pos, token);
    e->setText(atual);
    e->setCursorPosition(pos + token.size());
    e->setFocus();
}

void PainelConfiguracaoObjetoValores::btnLimparClick()
{
    if (m_formulaAtiva == 0) {
        ui::information(s("Nenhuma fórmula iniciada !"));
        return;
    }
    edtFormulas[m_formulaAtiva - 1]->clear();
}

// Each formula is parsed against the formula fields before anything is
// stored; the first refused one is named with the reason.
bool PainelConfiguracaoObjetoValores::testaFormulas()
{
    for (int n = 0; n < edtFormulas.size(); ++n) {
        const QString formula = edtFormulas[n]->text();
        if (formula.trimmed().isEmpty()) continue;
        const core::FormulaAnalisada a = core::parseFormula(formula);
        if (!a.ok()) {
            ui::error(TextoErroFormula(n + 1, a.erro));
            return false;
        }
    }
    return true;
}

} // namespace lavrix::folders
