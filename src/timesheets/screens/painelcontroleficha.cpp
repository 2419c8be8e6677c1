#include "timesheets/screens/painelcontroleficha.h"

#include "timesheets/data/rateiofixoficha.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/rules/remocaorateio.h"
#include "timesheets/screens/ambienteficha.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::timesheets {

using ::lavrix::text::s;

PainelControleFicha::PainelControleFicha(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tsControle"));
    auto* raiz = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(s("Fatura Fixa (Rateio)"), this));
    lblFaturaFixa = new QLabel(this);
    lblFaturaFixa->setObjectName(s("lblFaturaFixa"));
    linha->addWidget(lblFaturaFixa);
    linha->addStretch();
    btnCancelarRateio = new QPushButton(s("Cancelar Rateio"), this);
    btnCancelarRateio->setObjectName(s("btnCancelarRateio"));
    linha->addWidget(btnCancelarRateio);
    raiz->addLayout(linha);
    gbRemoverRateio = new QGroupBox(s("Remover Rateio FT"), this);
    gbRemoverRateio->setObjectName(s("gbRemoverRateio"));
    auto* fl = new QFormLayout(gbRemoverRateio);
    cbNovoStatus = new QComboBox(gbRemoverRateio);
    cbNovoStatus->setObjectName(s("cbNovoStatus"));
    QStringList status = core::datamGer().ListaStatusFichaTempo();
    if (status.isEmpty()) {
        core::datamGer().IniciaStatusFichaTempo();
        status = core::datamGer().ListaStatusFichaTempo();
    }
    cbNovoStatus->addItems(status.mid(0, 4));
    cbNovoStatus->setCurrentIndex(-1);
    fl->addRow(s("Novo Status"), cbNovoStatus);
    btnRemoverRateio = new QPushButton(s("Remover Rateio"), gbRemoverRateio);
    btnRemoverRateio->setObjectName(s("btnRemoverRateio"));
    fl->addRow(btnRemoverRateio);
    raiz->addWidget(gbRemoverRateio);
    raiz->addStretch();
    gbRemoverRateio->setVisible(false);
    btnCancelarRateio->setVisible(false);
    ui::conecta(btnCancelarRateio, &QPushButton::clicked, this, [this] { cancelarRateio(); });
    ui::conecta(btnRemoverRateio, &QPushButton::clicked, this, [this] { removerRateio(); });
}

void PainelControleFicha::mostra(int numero, int cprIdentFixa, bool editando)
{
    m_numero = numero;
    m_cprIdentFixa = cprIdentFixa;
    lblFaturaFixa->setText(cprIdentFixa > 0 ? numeroContaFixa(core::database(), cprIdentFixa) : QString());
    btnCancelarRateio->setVisible(!editando && cprIdentFixa > 0 && acessoFicha(acessos::FichaTempoRemoveRateio));
    if (editando || cprIdentFixa <= 0) gbRemoverRateio->setVisible(false);
}

void PainelControleFicha::cancelarRateio()
{
    if (!acessoFicha(acessos::FichaTempoRemoveRateio, true)) return;
    cbNovoStatus->setCurrentIndex(-1);
    gbRemoverRateio->setVisible(!gbRemoverRateio->isVisible());
}

void PainelControleFicha::removerRateio()
{
    db::Database db = core::database();
    switch (verificaRemocaoRateio(db, m_numero, m_cprIdentFixa, cbNovoStatus->currentIndex())) {
    case RecusaRemocaoRateio::SemStatus:
        ui::warning(s("Favor selecionar o novo status da FT !"));
        return;
    case RecusaRemocaoRateio::Faturada:
        ui::warning(s("Esta CPR é referente a um faturamento, não é possível remover o rateio."));
        return;
    case RecusaRemocaoRateio::SemRateio:
        return;
    case RecusaRemocaoRateio::Nenhuma:
        break;
    }
    if (!ui::confirm(s("A exclusão da CPR poderá gerar inconsistência nos valores do rateio de setor da CPR\r"
                       "Tem certeza que deseja continuar?"),
                     s("Atenção"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    if (!removeRateioFicha(db, m_numero, m_cprIdentFixa, cbNovoStatus->currentIndex(), core::session().userCode,
                           QDateTime::currentDateTime()))
        return;
    ui::information(s("Rateio removido com sucesso !"));
    gbRemoverRateio->setVisible(false);
    cbNovoStatus->setCurrentIndex(-1);
    emit rateioRemovido(m_numero);
}

} // namespace lavrix::timesheets
