// The movements of the consultive folder screen: insert, save (with the
// time sheet a code asks for and the deadline a compliance links), cancel,
// delete, their follow-ups and the number buttons of their lists.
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

using db::DataSetState;

namespace {
using ::lavrix::text::s;
} // namespace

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
    const QString codMov = textoValor(qryProcMov->value(QStringLiteral("CodMov")));
    // 1 - 5
    if (codMov.isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar a movimentação."));
        return;
    }
    AplicaMostraCliente();
    if (!nova && !core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return;
    if (nova && folders::TemDiferenca(m_instalacao, folders::DiferencaPasta::MovNovaPrazoAgora)) qryProcMov->setValue(QStringLiteral("Prazo"), QDateTime::currentDateTime());
    if (core::ObrigaDecisaoMov(codMov) && textoValor(qryProcMov->value(QStringLiteral("Descisao"))).isEmpty()) {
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
        qryProcMov->setValue(QStringLiteral("Exportado"), MarcaExportado(textoValor(qryProcMov->value(QStringLiteral("Exportado")))));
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
    const QString codMov = textoValor(qryProcMov->value(QStringLiteral("CodMov")));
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
    e.obs = textoValor(qryProcMov->value(QStringLiteral("Descricao")));
    e.entradaUnica = dm.LeParametroLogico(QStringLiteral("ObrigaFT"));
    e.data = qryProcMov->value(QStringLiteral("Data")).toDate();
    e.tipoEntrada = qryPastas->value(QStringLiteral("GeraFt")).toInt();
    e.movimentacao = ident;
    e.conta = textoValor(qryPastas->value(QStringLiteral("PRConta")));
    e.advogado = textoValor(qryProcMov->value(QStringLiteral("Advogado")));
    e.setor = dm.LeParametroLogico(QStringLiteral("UtilizaSetorCustoAdvogado"))
                  ? textoValor(db::lookupValue(*qryAdvogado, QStringLiteral("Codigo"), e.advogado, QStringLiteral("Setor")))
                  : textoValor(qryPastas->value(QStringLiteral("Setor")));
    e.cliente = textoValor(qryPastas->value(QStringLiteral("Cliente")));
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
        obs = textoValor(core::database().scalar(QStringLiteral("SELECT DescricaoIngles FROM Rirod_TipoP WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), qryPastas->value(QStringLiteral("TipoP"))}})) +
              QLatin1Char('\r');
    else
        obs = textoValor(core::database().scalar(QStringLiteral("SELECT Descricao FROM Rirod_CodMov WHERE Codigo = :c"),
                                            {{QStringLiteral("c"), qryProcMov->value(QStringLiteral("CodMov"))}}));
    AbreDebitePasta(*qryPastas,
                    {obs, QString(), qryProcMov->value(QStringLiteral("Data")).toDate(), QString::number(mov),
                     textoValor(qryProcMov->value(QStringLiteral("Advogado"))), QString()},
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
    const QString mov = qryProcMov->isActive() && !qryProcMov->isEmpty() ? textoValor(qryProcMov->value(QStringLiteral("Ident"))) : QString();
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

} // namespace lavrix::folders_quick
