/*
 * Surrounds the write of a movement with three steps that run in order: defaults on the new row,
 * checks and fills before the write, then audit rows and movement rules once the row is stored.
 * Two flags set before the write tell the last step whether the row was inserted and whether a
 * warning was accepted, so each write needs its own antesPost. Refusals before the write leave as
 * ui::Abort after a message or a failed check, and a refusal by the rules comes as an exception
 * inside the transaction.
 */
#include "folders/movements/gravacaomovimentacao.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "folders/data/movimentacoespasta.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/movements/listasmovimentacao.h"
#include "folders/movements/painelcamposmovimentacao.h"
#include "folders/movements/regrasmovimento.h"
#include "folders/movements/servicomovimentacao.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QDateEdit>

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {
const char* const kCampoObrigatorioGravacaoMov = "Movimentações";
} // namespace

GravacaoMovimentacao::GravacaoMovimentacao(ContextoPasta& tela, const ListasMovimentacao& listas)
    : m_tela(tela), m_listas(listas)
{
}

QString GravacaoMovimentacao::pasta() const { return m_tela.pastaAtual(); }
bool GravacaoMovimentacao::diferenca(DiferencaPasta d) const { return TemDiferenca(core::datamGer().instalacao(), d); }

// Asks over the record set's own connection, so the lookup sees the same data as the write in
// progress.
QString GravacaoMovimentacao::credDebDe(db::RecordSet& ds, const QString& codigo) const
{
    db::Database db = ds.database();
    return m_listas.credDeb(db, codigo);
}

void GravacaoMovimentacao::novoRegistro(db::RecordSet& ds, PainelCamposMovimentacao* campos)
{
    Tpastas& p = m_tela.pastas();
    ds.setValue(s("Codigo_Comp"), pasta());
    if (const QString tribunal = texto(p.value(s("Tribunal"))).trimmed(); !tribunal.isEmpty())
        ds.setValue(s("Tribunal"), tribunal);
    // Midnight, as the field stands for a day; the actual moment of insertion goes to Data_Mov in
    // antesPost.
    ds.setValue(s("Data"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    ds.setValue(s("Arquivado"), 0);
    ds.setValue(s("documento_criado"), 0);
    ds.setValue(s("faturada"), 0);
    db::Database db = ds.database();
    // Two ways to tie the movement to a lawsuit. An installation that demands one takes the most
    // recent distribution into D_Codigo and aborts without it. Otherwise, with
    // usa_nova_distribuicao on, the current distribution goes into M_Distribuicao if there is one,
    // and its absence is accepted.
    if (diferenca(DiferencaPasta::MovExigeProcesso)) {
        const std::optional<int> d = dados::distribuicaoMaisRecente(db, pasta());
        if (!d) {
            ui::warning(s("Não foi cadastrado um Processo. Cadastre o processo antes da movimentação."));
            m_tela.mostraAbaPrincipal(s("Processo"));
            throw ui::Abort();
        }
        ds.setValue(s("D_Codigo"), *d);
    } else if (core::datamGer().sistemaLogico(s("usa_nova_distribuicao"))) {
        if (const std::optional<int> d = dados::distribuicaoAtual(db, pasta())) ds.setValue(s("M_Distribuicao"), *d);
    }
    if (campos) campos->dtpData->setDate(QDate::currentDate());
    if (const QString adv = core::session().lawyerCode; !adv.isEmpty()) ds.setValue(s("Advogado"), adv);
    // Setting 0 here also decides step 1 of antesPost, which consults the movement code only while
    // MCliente is null.
    if (diferenca(DiferencaPasta::MovNovaOcultaDoCliente)) ds.setValue(s("MCliente"), 0);
}

// Numbered steps, where a throw stops the write. Steps 2 to 8 can refuse; those from 9 on only
// fill fields, so a refused write leaves Exportado, Data_Mov and the sign of Valor untouched. The
// MCliente filled in step 1 does stay on the row being edited.
void GravacaoMovimentacao::antesPost(db::RecordSet& ds, PainelCamposMovimentacao* campos)
{
    const bool nova = ds.state() == db::DataSetState::Insert;
    const QString codMov = texto(ds.value(s("CodMov"))).trimmed();
    const QString folder = pasta();
    // 1.
    if (ds.value(s("MCliente")).isNull()) ds.setValue(s("MCliente"), core::MostraCliMov(codMov) ? 1 : 0);
    // 2.
    m_avisoPublicadorAceito = false;
    if (!nova && MovimentacaoDePublicador(ds.value(s("integracao")), ds.value(s("codigo_hist_Pluvo")))) {
        const db::Field& d = ds.fieldByName(s("Descricao"));
        const db::Field& dt = ds.fieldByName(s("Data"));
        // Descricao is compared trimmed, so adding blanks at its end raises no question, while any
        // change of Data does. Editing other fields, such as Valor, passes without asking.
        if (texto(d.value()).trimmed() != texto(d.oldValue()).trimmed() || dt.value() != dt.oldValue()) {
            if (!ui::confirm(s("Você está alterando uma movimentação originada de uma publicação ou do Vigilo, deseja "
                               "realmente continuar?"),
                             s("Atenção"), ui::PromptKind::Warning))
                throw ui::Abort();
            m_avisoPublicadorAceito = true;
        }
    }
    // 3.
    if (core::ObrigaDecisaoMov(codMov) && texto(ds.value(s("Descisao"))).trimmed().isEmpty()) {
        ui::warning(s("Favor preencher o campo ") + s("Decisão") + s(" !"));
        if (campos && campos->dblDecisao->isEnabled()) campos->dblDecisao->setFocus();
        throw ui::Abort();
    }
    // 4.
    const db::Field& data = ds.fieldByName(s("Data"));
    // An unchanged date is not checked again. A movement dated 10 March can thus have its
    // description corrected in June without the date check running.
    if (nova || data.value() != data.oldValue()) {
        if (!core::VerificaDataPassada(s("Data"), false, false, data.value().toDateTime(), true)) throw ui::Abort();
    }
    // 5.
    if (!core::PodeMovimentarPasta(folder, true)) throw ui::Abort();
    // 6.
    if (campos && !ui_common::VerificaCamposObrigatorios(campos, &ds, s(kCampoObrigatorioGravacaoMov))) throw ui::Abort();
    // 7.
    if (folder.isEmpty()) {
        ui::error(s("Não existe pasta Selecionada."));
        throw ui::Abort();
    }
    // 8.
    if (EhCodigoGrupo(codMov)) {
        ui::error(s("Não e permitido Grupos no Codigo de Movimentação"));
        throw ui::Abort();
    }
    // 9. (the audit rows are written with the row, after the write)
    if (!nova) ds.setValue(s("Exportado"), MarcaExportadoMovimentacao(texto(ds.value(s("Exportado")))));
    // 10.
    if (ds.value(s("documento_criado")).isNull()) ds.setValue(s("documento_criado"), 0);
    if (ds.value(s("faturada")).isNull()) ds.setValue(s("faturada"), 0);
    // 11. The insertion moment (the update never writes it again).
    if (nova) ds.setValue(s("Data_Mov"), QDateTime::currentDateTime());
    // 12.
    m_inserido = nova;
    // 13.
    if (texto(ds.value(s("Advogado"))).trimmed().isEmpty()) ds.setValue(s("Advogado"), QVariant());
    // 14.
    if (!ds.value(s("Valor")).isNull())
        ds.setValue(s("Valor"), ValorComSinal(Currency::fromVariant(ds.value(s("Valor"))), credDebDe(ds, codMov)).toVariant());
}

// Must follow the antesPost of the same row, whose flags it reads. An exception from here has to
// reach the writer, so that the row and its audit lines are undone together.
void GravacaoMovimentacao::aposEscrita(db::RecordSet& ds)
{
    // Inside the writer's transaction: the audit rows carry the number the
    // insert returned and the signed value, and go only with a stored row.
    db::Database db = ds.database();
    const int ident = ds.value(s("Ident")).toInt();
    // Taken from the stored row and not from the screen, so the audit names the folder the
    // movement really belongs to.
    const QString folder = texto(ds.value(s("Codigo_Comp")));
    AuditaMovimentacao(db, m_inserido ? s("Inserir") : s("Gravar"), folder, ident, texto(ds.value(s("Advogado"))),
                       ds.value(s("Data")).toDate(), Currency::fromVariant(ds.value(s("Valor"))));
    // Written over the same connection, so this line belongs to the write's transaction like the
    // row itself.
    if (m_avisoPublicadorAceito)
        core::GravaSegNaConexao(db, core::session().userCode, s("TProcMov"), s("Alterar"), s("Pub-Vigilo"),
                                QString::number(ident), s("Alt.Com.Msg"), Currency::fromDouble(10));
    // The rules that fire on every new movement (contract workflows).
    if (m_inserido) AplicaRegrasMovimentacao(db, ident);
}

} // namespace lavrix::folders
