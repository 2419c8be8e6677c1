// The commands of the object values dialog's entries: insert, edit, save
// with its checks, cancel, delete, and the end of correction of the object.
#include "folders/objects/tfrm_objeto_valores.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders/data/valoresobjetodados.h"
#include "folders/objects/painelconfiguracaoobjetovalores.h"
#include "folders/objects/paineledicaoobjetovalores.h"
#include "folders/parties/regraspastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// Amounts and percentages an entry cannot be saved without.
const char* const kObrigatoriosEntrada[] = {"valor",      "perc_juros",  "valor_juros",    "valor_correcao", "valor_corrigido",
                                     "perc_multa", "valor_multa", "perc_mes_juros", "perc_inss",      "perc_honorario"};

} // namespace

void TFrm_Objeto_Valores::btnInserirClick()
{
    // With the kind of a detail button the entry of that kind is inserted
    // once; the kind combo stays locked until it is cancelled or deleted.
    if (!m_valores.isActive() || m_valores.isEditing() || m_campoTravado) return;
    m_valores.append();
}

void TFrm_Objeto_Valores::btnEditarClick()
{
    if (!m_valores.isActive() || m_valores.isEmpty() || m_valores.isEditing()) return;
    m_valores.edit();
}

bool TFrm_Objeto_Valores::verificaGravacao()
{
    const QString campo = texto(m_valores.value(s("objeto_campo"))).trimmed();
    if (campo.isEmpty()) {
        ui::warning(s("Não é permitido inserir sem o (Campo) informado! Verifique."));
        return false;
    }
    for (const char* c : kObrigatoriosEntrada) {
        if (m_valores.value(s(c)).isNull()) {
            ui::warning(s("Existe(m) campo(s) de valor(es) vazios! Favor informá-los."));
            return false;
        }
    }
    const QVariant id = m_valores.value(s("OV_Id"));
    const int outros = OutrasEntradasDoTipo(core::database(), m_idObjetoMov, campo, id.isNull() ? 0 : id.toInt());
    if (outros > 0) {
        ui::warning(s("Não é permitido inserir dois tipos de valor(Campo) iguais no mesmo objeto !"));
        if (m_edicao->cbxCampo->isEnabled()) m_edicao->cbxCampo->setFocus();
        return false;
    }
    if (texto(m_valores.value(s("moeda_correcao"))).trimmed().isEmpty()) {
        ui::warning(s("Índice obrigatório ! !"));
        m_edicao->cbxMoeda->setFocus();
        return false;
    }
    const QVariant multa = m_valores.value(s("Dt_Multa"));
    const QDate dataMulta = multa.typeId() == QMetaType::QDate ? multa.toDate() : multa.toDateTime().date();
    if (!multa.isNull() && multa.isValid() && !dataMulta.isValid()) {
        ui::warning(s("Data da multa inválida!"));
        return false;
    }
    return ui_common::VerificaCamposObrigatorios(this, &m_valores, s("o valor do objeto"));
}

void TFrm_Objeto_Valores::btnGravarClick()
{
    if (!m_valores.isEditing()) return;
    if (!verificaGravacao()) return;
    if (m_valores.state() == db::DataSetState::Insert) m_valores.setValue(s("data_criacao"), QDateTime::currentDateTime());
    core::DefineChaveGravacao(m_valores, s("OV_Id"));
    if (!core::SalvaDataSet(m_valores, s("Rirod_Objetos_Valores"))) return;
    aoMudarEstado();
}

void TFrm_Objeto_Valores::btnCancelarClick()
{
    if (!m_valores.isEditing()) return;
    if (!ui::confirm(s("Deseja realmente cancelar ?"), s("Cancelar"))) return;
    const bool inserindo = m_valores.state() == db::DataSetState::Insert;
    m_valores.cancel();
    if (inserindo) m_campoTravado = false;
    m_edicao->cbxCampo->setEnabled(true);
}

void TFrm_Objeto_Valores::btnApagarClick()
{
    if (!m_valores.isActive() || m_valores.isEmpty() || m_valores.isEditing()) return;
    if (!ui::confirm(s("Deseja realmente apagar o registro selecionado ?"), s("Apagar"))) return;
    if (!core::ApagaDataSet(m_valores)) return;
    m_campoTravado = false;
    m_edicao->cbxCampo->setEnabled(true);
    aoMudarEstado();
}

void TFrm_Objeto_Valores::btnTerminoCorrecaoClick()
{
    if (m_valores.isEditing()) return;
    const QString digitado = edtDtTerminoCorrecao->text();
    const QDate data = QDate::fromString(digitado, s("dd/MM/yyyy"));
    QVariant valor;
    if (data.isValid()) {
        if (!ui::confirm(s("Deseja realmente salvar a data de término da correção ?\n"
                           "Isso vai congelar os valores de acordo com os lançamentos dos índices."),
                         s("Confirma")))
            return;
        valor = QDateTime(data, QTime(0, 0));
    } else {
        for (const QChar c : digitado) {
            if (c.isDigit()) {
                ui::warning(s("Data do término da correção inválida !"));
                return;
            }
        }
        if (!ui::confirm(s("Deseja apagar a data de término da correção ?"), s("Data"))) return;
        valor = QVariant(QMetaType(QMetaType::QDateTime));
    }
    db::Database db = core::database();
    {
        // The end date and the amounts it freezes (or frees) go together.
        db::Transaction t(db);
        GravaTerminoCorrecaoObjeto(db, m_idObjetoMov, valor);
        AjustaValores(db);
        t.commit();
    }
    abreValores();
    leTerminoCorrecao();
}

} // namespace lavrix::folders
