#include "integrations/screens/tformslavweb_campo.h"

#include "core/routines/safesave.h"
#include "core/session.h"
#include "integrations/data/formulariosdados.h"
#include "integrations/screens/dialogoformulario.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString cpU8(const char* t) { return QString::fromUtf8(t); }
}

TFormsLavweb_Campo::TFormsLavweb_Campo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormsLavweb_Campo"));
    setWindowTitle(cpU8("Campo de Formulário Dinâmico"));
    preparaDialogoFormulario(this);

    qryCampo = new db::RecordSet(this);
    qryCampo->setObjectName(QStringLiteral("qryCampo"));
    qryPaginas = new db::RecordSet(this);
    qryPaginas->setObjectName(QStringLiteral("qryPaginas"));
    qryModelos = new db::RecordSet(this);
    qryModelos->setObjectName(QStringLiteral("qryModelos"));

    edbPagina = comboFormulario(this, "edbPagina");
    edbCampoChave = comboFormulario(this, "edbCampoChave");
    chbAtivo = new QCheckBox(QStringLiteral("Ativo"), this);
    chbAtivo->setObjectName(QStringLiteral("chbAtivo"));
    BtGrava = botaoFormulario(this, "BtGrava", QStringLiteral("Gravar"));
    btnCancelar = botaoFormulario(this, "btnCancelar", QStringLiteral("Cancelar"));

    auto* grade = new QGridLayout;
    grade->addWidget(rotuloFormulario(this, cpU8("Página"), edbPagina), 0, 0);
    grade->addWidget(edbPagina, 0, 1);
    grade->addWidget(rotuloFormulario(this, QStringLiteral("Campo Modelo"), edbCampoChave), 1, 0);
    grade->addWidget(edbCampoChave, 1, 1);
    grade->addWidget(chbAtivo, 2, 1);
    grade->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtGrava);
    botoes->addWidget(btnCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);
    resize(460, sizeHint().height());

    ui_common::pintaControle(edbPagina, ui_common::corObrigatoria());
    ui_common::pintaControle(edbCampoChave, ui_common::corObrigatoria());

    ui::conecta(BtGrava, &QPushButton::clicked, this, [this] { BtGravaClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TFormsLavweb_Campo::Inicia(const QString& formularioId, int paginaId, int campoId)
{
    m_formularioId = formularioId;
    m_campoId = campoId;
    db::Database& db = core::database();
    preparaTodosModelos(*qryModelos, db);
    qryModelos->open();
    preparaPaginasFormulario(*qryPaginas, db, formularioId);
    if (!formularioId.isEmpty()) qryPaginas->open();
    const bool novo = campoId < 1;
    preparaCampo(*qryCampo, db, novo ? -1 : campoId);
    qryCampo->open();
    db::bindLookupCombo(edbPagina, qryCampo, QStringLiteral("pagina_id"), qryPaginas, QStringLiteral("id"),
                        QStringLiteral("rotulo"));
    db::bindLookupCombo(edbCampoChave, qryCampo, QStringLiteral("campo_id"), qryModelos, QStringLiteral("id"),
                        QStringLiteral("rotulo"));
    db::bindCheckBox(chbAtivo, qryCampo, QStringLiteral("status"), 1, 0);
    if (novo) {
        qryCampo->append();
        qryCampo->setValue(QStringLiteral("status"), 1);
        if (paginaId > 0) qryCampo->setValue(QStringLiteral("pagina_id"), paginaId);
    } else if (!qryCampo->isEmpty()) {
        qryCampo->edit();
    }
}

void TFormsLavweb_Campo::BtGravaClick()
{
    if (!qryCampo->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryCampo, QStringLiteral("Campo"))) return;
    db::Database& db = core::database();
    const bool novo = qryCampo->state() == db::DataSetState::Insert;
    if (novo) {
        qryCampo->setValue(QStringLiteral("ordem"), proximaOrdemCampo(db, m_formularioId));
        qryCampo->setValue(QStringLiteral("formulario_id"), m_formularioId);
    }
    const QString modelo = qryCampo->value(QStringLiteral("campo_id")).toString().trimmed();
    const int pagina = qryCampo->value(QStringLiteral("pagina_id")).toInt();
    if (modeloRepetidoNaPagina(db, m_formularioId, pagina, modelo, novo ? -1 : m_campoId)) {
        ui::information(cpU8("Não é possível criar dois campos de mesmo modelo na mesma página. "));
        return;
    }
    core::GravaDataSet(*qryCampo, QStringLiteral("Rirod_Forms_Formulario_Campo"), false);
    m_campoGravado = qryCampo->value(QStringLiteral("id")).toInt();
    qryCampo->setParam(QStringLiteral("id"), m_campoGravado);
    accept();
}

void TFormsLavweb_Campo::btnCancelarClick()
{
    if (qryCampo->isEditing()) qryCampo->cancel();
    reject();
}

void TFormsLavweb_Campo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centraNaTela(this);
}

void TFormsLavweb_Campo::done(int r)
{
    if (qryCampo->isEditing()) qryCampo->cancel();
    core::FechaDataSetsForm(this);
    QDialog::done(r);
}

} // namespace lavrix::integrations
