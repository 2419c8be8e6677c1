/*
 * Builds the parameter dialog around a PainelParametros and adds the behaviour that a few
 * parameters need beyond plain editing. The panel and this dialog work on the same record set,
 * qryParametros of the data module, so the editing state tested here is the panel's own. Signals
 * from the panel drive the swatches and the confirmation, while two callbacks handed to it check a
 * record before saving and do the follow-up work of the save. One flag, m_auditaVariosPrazos,
 * carries the user's confirmation from the moment of the answer to that save.
 */
#include "shell/parameters/tfrm_novos_parametros.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/painelparametros.h"
#include "shell/parameters/regrasnovosparametros.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

using ::lavrix::text::s;

const QString kCor = QStringLiteral("CorProcessoEstrategico");
const QString kVariosPrazos = QStringLiteral("PermiteVariosPrazos");
const QString kRateio = QStringLiteral("UsaRateioUCusteio");

} // namespace

TFrm_Novos_Parametros::TFrm_Novos_Parametros(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Novos_Parametros"));
    setWindowTitle(s("Parâmetros do sistema"));
    resize(820, 640);

    auto* raiz = new QVBoxLayout(this);
    // The panel must exist before anything below, since the callbacks, the signal connections and
    // atualizaCores all go through m_painel.
    m_painel = new PainelParametros(core::datamGer().qryParametros(), this);
    m_painel->modoEditor();
    raiz->addWidget(m_painel, 1);

    gbCores = new QGroupBox(s("Seleção de cor"), this);
    gbCores->setObjectName(s("gbCores"));
    auto* lc = new QHBoxLayout(gbCores);
    for (const CorProcessoEstrategico& c : coresProcessoEstrategico()) {
        auto* b = new QPushButton(gbCores);
        b->setObjectName(QLatin1String(c.nome));
        b->setFixedSize(44, 32);
        b->setToolTip(QLatin1String(c.codigo));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold; "
                                        "border: 1px solid #404040; }")
                             .arg(c.cor.name()));
        // The code is kept on the button itself so that atualizaCores can find the chosen swatch
        // by comparing it with the edited text.
        b->setProperty("codigo", QLatin1String(c.codigo));
        // The lambda captures its own copy of the code, because the loop variable is gone by the
        // time of a click.
        const QString codigo = QLatin1String(c.codigo);
        ui::conecta(b, &QPushButton::clicked, this, [this, codigo] { escolheCor(codigo); });
        lc->addWidget(b);
        m_cores << b;
    }
    lc->addStretch(1);
    raiz->addWidget(gbCores);

    // The first callback answers whether the record may be saved. The second receives the record
    // set being saved and adds the writes that belong to particular parameters.
    m_painel->setRegrasGravacao({[this] { return podeGravar(); },
                                 [this](db::RecordSet& rs) {
                                     // The extra writes use the connection of the record set
                                     // itself, not another one.
                                     db::Database db = rs.database();
                                     const QString sigla = rs.value(s("SiglaParametro")).toString();
                                     // Old and new value are both read from the record: switching
                                     // from F to V gives antes "F" and depois "V", and
                                     // AplicaIndicesRateio receives the pair.
                                     const QString antes = rs.fieldByName(s("ParametroBool")).oldValue().toString();
                                     const QString depois = rs.value(s("ParametroBool")).toString();
                                     if (sigla == kRateio) AplicaIndicesRateio(db, antes, depois);
                                     // Both the confirmation and a final value of V are required.
                                     // A user who confirms and then goes back to F before saving
                                     // leaves no audit row.
                                     if (sigla == kVariosPrazos && m_auditaVariosPrazos && depois == QLatin1String("V"))
                                         core::GravaSegNaConexao(db, core::session().userCode, s("TParam"), kVariosPrazos,
                                                                 s("V"), QString(), QString());
                                 }});
    connect(m_painel, &PainelParametros::registroMostrado, this, [this] { atualizaCores(); });
    // The confirmation counts for one save only; without this reset, a later save of the same
    // parameter with V would write the audit row again.
    connect(m_painel, &PainelParametros::parametroSalvo, this, [this] { m_auditaVariosPrazos = false; });
    ui::conecta(m_painel, &PainelParametros::booleanoMudou, this, [this](const QString& v) { booleanoMudou(v); });

    // Sets the swatches for the state the panel is in now, before its first registroMostrado
    // reaches this dialog.
    atualizaCores();
    ui_common::AplicaRegrasTela(this);
}

// Restoring the grid layout, reopening the data and focusing the search box happen on the first
// showing only. Hiding and showing the dialog again keeps the user's place.
void TFrm_Novos_Parametros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado) return;
    m_mostrado = true;
    ui_common::RestauraLayoutGrid(this, m_painel->grade());
    m_painel->reabre();
    if (auto* busca = m_painel->findChild<QLineEdit*>(s("edtPesquisa"))) busca->setFocus();
}

// QDialog leads accept, reject and the window's close button through here, so the layout is saved
// whatever the result.
void TFrm_Novos_Parametros::done(int r)
{
    ui::executa(this, [this] { ui_common::GravaLayoutGrid(this, m_painel->grade()); });
    QDialog::done(r);
}

void TFrm_Novos_Parametros::atualizaCores()
{
    db::RecordSet& qry = core::datamGer().qryParametros();
    // A cancelled edit takes its answer to PermiteVariosPrazos with it.
    if (!qry.isEditing()) m_auditaVariosPrazos = false;
    // The swatches are of use to a single parameter, so the group is hidden whenever another
    // record is current.
    gbCores->setVisible(m_painel->siglaAtual() == kCor);
    const QString atual = m_painel->textoEditado();
    // The swatch whose code equals the edited text gets an X and the others are blanked, so a
    // previous mark doesn't stay behind.
    for (QPushButton* b : m_cores) b->setText(b->property("codigo").toString() == atual ? s("X") : QString());
}

// Ignored unless the colour parameter is current and its boolean stands at V, because a colour has
// no meaning while the highlight is off.
void TFrm_Novos_Parametros::escolheCor(const QString& codigo)
{
    if (m_painel->siglaAtual() != kCor || m_painel->booleanoEscolhido() != QLatin1String("V")) return;
    // The record must be in edit before the text is set. A click during an edit already begun
    // joins that edit instead of starting another.
    if (!core::datamGer().qryParametros().isEditing()) m_painel->EditarClick();
    m_painel->defineTextoEditado(codigo);
    atualizaCores();
}

void TFrm_Novos_Parametros::booleanoMudou(const QString& valor)
{
    db::RecordSet& qry = core::datamGer().qryParametros();
    const QString sigla = m_painel->siglaAtual();
    // The question is asked only when the record still holds F and the user picks V. Picking V on
    // a record that already holds V passes without a prompt.
    if (sigla == kVariosPrazos && valor == QLatin1String("V") &&
        qry.value(s("ParametroBool")).toString() == QLatin1String("F")) {
        if (ui::confirm(s("ATENÇÃO! \rA operação do sistema em múltiplas telas de prazos pode, em casos muito "
                          "esporádicos, acarretar inconsistências nos prazos.\rTem certeza que deseja prosseguir?"),
                        QString(), ui::PromptKind::Warning)) {
            m_auditaVariosPrazos = true;
        } else {
            // Refusing puts the choice back to F. Should that change come back through this
            // method, the test for V above fails and the question isn't repeated.
            m_painel->escolheBooleano(s("F"));
            return;
        }
    }
    // Without the highlight the colour goes; other parameters keep their text.
    if (valor == QLatin1String("F") && qry.isEditing() && sigla == kCor) {
        m_painel->defineTextoEditado(QString());
        atualizaCores();
    }
}

// Blocks one combination: the colour parameter at V with no colour text. With F, an empty text is
// accepted, which fits booleanoMudou clearing it.
bool TFrm_Novos_Parametros::podeGravar()
{
    if (m_painel->siglaAtual() == kCor && m_painel->booleanoEscolhido() == QLatin1String("V") &&
        m_painel->textoEditado().isEmpty()) {
        ui::warning(s("Selecione uma cor antes da gravação do registro!"));
        return false;
    }
    return true;
}

} // namespace lavrix::shell
