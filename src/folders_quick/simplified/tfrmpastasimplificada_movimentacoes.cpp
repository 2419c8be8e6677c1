// The movements of the simplified folder screen: insert, save (with the
// copies into the other selected folders), cancel, delete and their
// follow-ups.
#include "folders_quick/simplified/tfrmpastasimplificada.h"
#include "ui_common/ajustelayout.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/safesave.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/rules/diferencaspasta.h"
#include "folders_quick/contracts/tdesccontrato.h"
#include "folders_quick/parties/telasparties.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "folders_quick/simplified/regraspastasimplificada.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/shellopen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using db::ColumnType;
using db::DataSetState;
using ui_common::botao;

namespace {
using ::lavrix::text::s;
} // namespace

bool TfrmPastaSimplificada::confirmaProcessoEncerrado() { return ConfirmaProcessoEncerrado(*qryPastas); }

void TfrmPastaSimplificada::auditaMov(const QString& operacao) { AuditaMovimentacao(*qryMov, operacao); }

void TfrmPastaSimplificada::bbtInsereClick()
{
    if (!qryMov->isActive()) return;
    if (!podeMovimentar(true) || !confirmaProcessoEncerrado()) return;
    qryMov->append();
    DefaultsNovaMovimentacao(*qryMov, *qryPastas);
}

void TfrmPastaSimplificada::bbtGravarClick()
{
    if (!qryMov->isEditing()) return;
    const bool nova = qryMov->state() == DataSetState::Insert;
    if (!nova && !core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    if (pastaAtual().isEmpty()) {
        ui::error(QStringLiteral("Nao existe pasta Selecionada."));
        return;
    }
    if (core::EhGrupo(textoValor(qryMov->value(QStringLiteral("CodMov"))))) {
        ui::error(QStringLiteral("Nao e permitido Grupos no Codigo de Movimentação"));
        return;
    }
    if (nova) {
        auditaMov(QStringLiteral("Inserir"));
        m_pastaMovInserida = pastaAtual();
        if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::MovNovaPrazoAgora)) qryMov->setValue(QStringLiteral("Prazo"), QDateTime::currentDateTime());
    } else {
        auditaMov(QStringLiteral("Gravar"));
        m_pastaMovInserida.clear();
        qryMov->setValue(QStringLiteral("Exportado"), MarcaExportado(textoValor(qryMov->value(QStringLiteral("Exportado")))));
    }
    // The other selected folders a new movement is copied into: those the
    // user may change.
    m_copiasPara.clear();
    if (nova && m_grade)
        for (const QString& p : pastasSelecionadas())
            if (p != pastaAtual() && core::PodeMovimentarPasta(p, false)) m_copiasPara << p;
    const bool ok = core::SalvaDataSet(*qryMov, QStringLiteral("Rirod_ProcMov"));
    m_copiasPara.clear();
    if (!ok) return;
    if (nova) {
        db::Database db = qryMov->database();
        AtualizaPastaAposMovimentacao(db, m_pastaMovInserida);
    }
}

void TfrmPastaSimplificada::bbtCancelarClick()
{
    if (qryMov->isEditing()) qryMov->cancel();
}

void TfrmPastaSimplificada::bbtApagarClick()
{
    if (!qryMov->isActive() || qryMov->isEmpty() || qryMov->isEditing()) return;
    if (!podeMovimentar(true)) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::MovimentacaoApagar))) return;
    if (!ui::confirm(QStringLiteral("Apagar este Registro?"))) return;
    ApagaMovimentacaoAtual(*qryMov);
}

void TfrmPastaSimplificada::BtGedMovClick() { gedMovimentacao(); }

void TfrmPastaSimplificada::BitBtn1Click() { novoPrazoMovimentacao(); }

void TfrmPastaSimplificada::BitBtn3Click() { novoPrazoDaPasta(); }

void TfrmPastaSimplificada::SpeedButton6Click()
{
    const int mov = movimentacaoGravada();
    if (pastaAtual().isEmpty() || mov <= 0) return;
    if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::FichaUnicaPorMovimento) &&
        core::database()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_FichaT WHERE Mov = :m AND Pasta = :p"),
                        {{QStringLiteral("m"), mov}, {QStringLiteral("p"), pastaAtual()}})
                .toInt() > 0) {
        ui::information(QStringLiteral("Já existe uma ficha tempo para esta movimentação."));
        return;
    }
    novaFichaMovimentacao(m_instalacao);
}

void TfrmPastaSimplificada::SpeedButton2Click()
{
    if (pastaAtual().isEmpty()) return;
    const bool temMov = qryMov->isActive() && !qryMov->isEmpty();
    QString obs;
    if (folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::DebiteTextoTipoIngles)) {
        obs = textoValor(core::database().scalar(QStringLiteral("SELECT DescricaoIngles FROM Rirod_TipoP WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), qryPastas->value(QStringLiteral("TipoP"))}})) +
              QLatin1Char('\r') + textoValor(qryPastas->value(QStringLiteral("OutraParte")));
    } else if (temMov) {
        obs = textoValor(core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), qryMov->value(QStringLiteral("CodMov"))}}));
    }
    AbreDebitePasta(*qryPastas,
                    {obs, QString(), temMov ? qryMov->value(QStringLiteral("Data")).toDate() : QDate(),
                     temMov ? textoValor(qryMov->value(QStringLiteral("Ident"))) : QString(),
                     temMov ? textoValor(qryMov->value(QStringLiteral("Advogado"))) : QString(), QString()},
                    this);
}

void TfrmPastaSimplificada::BitBtn2Click() { novaFichaDaPasta(); }

void TfrmPastaSimplificada::btnDigitaClick()
{
    if (!folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::PastaSimplificadaDigitaliza)) return;
    if (!qryMov->isActive() || qryMov->isEmpty()) return;
    const QString doc = textoValor(qryMov->value(QStringLiteral("Documento")));
    GeraArquivoDigitalizacao(qryMov->value(QStringLiteral("Ident")).toInt(), doc);
}

} // namespace lavrix::folders_quick
