#include "integrations/screens/tformslavweb_pagina.h"

#include "core/session.h"
#include "core/routines/safesave.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {
QString pgU8(const char* t) { return QString::fromUtf8(t); }
}

TFormsLavweb_Pagina::TFormsLavweb_Pagina(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormsLavweb_Pagina"));
    setWindowTitle(pgU8("Página de Formulário Dinâmico"));
    preparaDialogoFormulario(this);

    qryPagina = new db::RecordSet(this);
    qryPagina->setObjectName(QStringLiteral("qryPagina"));
    qryModelosMestre = new db::RecordSet(this);
    qryModelosMestre->setObjectName(QStringLiteral("qryModelosMestre"));
    qryPaginasAnteriores = new db::RecordSet(this);
    qryPaginasAnteriores->setObjectName(QStringLiteral("qryPaginasAnteriores"));

    edbPagina = editFormulario(this, "edbPagina");
    edbPagina->setReadOnly(true);
    edbNome = editFormulario(this, "edbNome");
    edbNome->setMaxLength(50);
    chbAtivo = new QCheckBox(pgU8("Página Final"), this);
    chbAtivo->setObjectName(QStringLiteral("chbAtivo"));
    edbCampoChave = comboFormulario(this, "edbCampoChave");
    spCampoChave = botaoFormulario(this, "spCampoChave", QStringLiteral("Limpar"));
    edbPaginaAnterior = comboFormulario(this, "edbPaginaAnterior");
    edbValorChave = editFormulario(this, "edbValorChave");
    edbValorChave->setMaxLength(100);
    BtGrava = botaoFormulario(this, "BtGrava", QStringLiteral("Gravar"));
    btnCancelar = botaoFormulario(this, "btnCancelar", QStringLiteral("Cancelar"));

    auto* grade = new QGridLayout;
    grade->addWidget(rotuloFormulario(this, pgU8("Página"), edbPagina), 0, 0);
    grade->addWidget(edbPagina, 0, 1);
    grade->addWidget(rotuloFormulario(this, QStringLiteral("Nome"), edbNome), 1, 0);
    grade->addWidget(edbNome, 1, 1, 1, 2);
    grade->addWidget(chbAtivo, 2, 1);
    grade->addWidget(rotuloFormulario(this, QStringLiteral("Campo Mestre"), edbCampoChave), 3, 0);
    grade->addWidget(edbCampoChave, 3, 1);
    grade->addWidget(spCampoChave, 3, 2);
    grade->addWidget(rotuloFormulario(this, pgU8("Página"), edbPaginaAnterior), 4, 0);
    grade->addWidget(edbPaginaAnterior, 4, 1, 1, 2);
    grade->addWidget(rotuloFormulario(this, QStringLiteral("Valor Mestre"), edbValorChave), 5, 0);
    grade->addWidget(edbValorChave, 5, 1, 1, 2);
    grade->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtGrava);
    botoes->addWidget(btnCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(grade);
    raiz->addLayout(botoes);
    resize(460, sizeHint().height());

    // The id comes from the insert, so only the name is checked before.
    ui_common::pintaControle(edbNome, ui_common::corObrigatoria());

    ui::conecta(BtGrava, &QPushButton::clicked, this, [this] { BtGravaClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    ui::conecta(spCampoChave, &QPushButton::clicked, this, [this] { spCampoChaveClick(); });
}

void TFormsLavweb_Pagina::Inicia(const QString& formularioId, int paginaId)
{
    m_formularioId = formularioId;
    m_paginaId = paginaId;
    db::Database& db = core::database();
    preparaModelosMestre(*qryModelosMestre, db);
    qryModelosMestre->open();
    const bool nova = paginaId < 1;
    preparaPagina(*qryPagina, db, nova ? -1 : paginaId);
    qryPagina->open();
    db::bindEdit(edbPagina, qryPagina, QStringLiteral("id"));
    db::bindEdit(edbNome, qryPagina, QStringLiteral("nome"));
    db::bindCheckBox(chbAtivo, qryPagina, QStringLiteral("pagina_final"));
    db::bindEdit(edbValorChave, qryPagina, QStringLiteral("valor_mestre"));
    db::bindLookupCombo(edbCampoChave, qryPagina, QStringLiteral("campo_mestre"), qryModelosMestre, QStringLiteral("id"),
                        QStringLiteral("rotulo"));
    int limite = 1000;
    if (nova) {
        qryPagina->append();
        qryPagina->setValue(QStringLiteral("pagina_final"), false);
        qryPagina->setValue(QStringLiteral("pagina_inicial"), false);
    } else if (!qryPagina->isEmpty()) {
        limite = qryPagina->value(QStringLiteral("ordem")).toInt();
        qryPagina->edit();
    }
    preparaPaginasAnteriores(*qryPaginasAnteriores, db, formularioId, nova ? 0 : paginaId, limite);
    if (!formularioId.isEmpty()) qryPaginasAnteriores->open();
    db::bindLookupCombo(edbPaginaAnterior, qryPagina, QStringLiteral("pagina_anterior"), qryPaginasAnteriores,
                        QStringLiteral("id"), QStringLiteral("rotulo"));
}

void TFormsLavweb_Pagina::BtGravaClick()
{
    if (!qryPagina->isEditing()) return;
    if (!ui_common::VerificaCamposObrigatorios(this, qryPagina, pgU8("Página"))) return;
    db::Database& db = core::database();
    const bool nova = qryPagina->state() == db::DataSetState::Insert;
    if (nova) {
        qryPagina->setValue(QStringLiteral("ordem"), proximaOrdemPagina(db, m_formularioId));
        qryPagina->setValue(QStringLiteral("formulario_id"), m_formularioId);
    }
    const QString mestre = qryPagina->value(QStringLiteral("campo_mestre")).toString().trimmed();
    const QString valor = qryPagina->value(QStringLiteral("valor_mestre")).toString();
    if (mestreRepetido(db, m_formularioId, nova ? -1 : m_paginaId, mestre, valor)) {
        ui::information(pgU8("Não é possível criar duas páginas no formulário com mesma checagem de campo_mestre e "
                             "valor_mestre. "));
        return;
    }
    // Not read again: the insert returns the page with its new id.
    core::GravaDataSet(*qryPagina, QStringLiteral("Rirod_Forms_Formulario_Pagina"), false);
    m_paginaGravada = qryPagina->value(QStringLiteral("id")).toInt();
    qryPagina->setParam(QStringLiteral("id"), m_paginaGravada);
    accept();
}

void TFormsLavweb_Pagina::btnCancelarClick()
{
    if (qryPagina->isEditing()) qryPagina->cancel();
    reject();
}

void TFormsLavweb_Pagina::spCampoChaveClick()
{
    if (!qryPagina->isEditing()) return;
    qryPagina->setValue(QStringLiteral("campo_mestre"), QVariant());
}

void TFormsLavweb_Pagina::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    centraNaTela(this);
}

void TFormsLavweb_Pagina::done(int r)
{
    if (qryPagina->isEditing()) qryPagina->cancel();
    core::FechaDataSetsForm(this);
    QDialog::done(r);
}

} // namespace lavrix::integrations
