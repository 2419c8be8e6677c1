// The folder screen's key entry: the client and its exit rule, the unit and
// the cost sector with their pickers, checks and the unit-sector rule, the
// client's identifier accounts, the other-party memo's state.
#include "folders/screen/tform_pastas.h"
#include "folders/screen/painelbotoespasta.h"
#include "folders/screen/painelinformacoespasta.h"

#include "folders/data/telapastasdados.h"
#include "folders/screen/ajusteclientes.h"
#include "folders/rules/telapastas_regras.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/contadores.h"
#include "core/routines/documentosged.h"
#include "core/routines/localsettings.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/listatarefas.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/parties/abarelacoes.h"
#include "folders/parties/paineloutraparte.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/padroespasta.h"
#include "folders/screen/arvorepastas.h"
#include "folders/screen/comandospasta.h"
#include "folders/screen/comandosrelatoriopastas.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/screen/lancamentospasta.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "folders/tabs/abaanotacao.h"
#include "folders/tabs/abacomplemento.h"
#include "folders/tabs/abacontato.h"
#include "folders/tabs/abacontrole.h"
#include "folders/tabs/abapareceres.h"
#include "folders/tabs/abaprodutos.h"
#include "folders/tabs/abatrabalhista.h"
#include "folders/lawsuits/abaadvogados.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/lawsuits/abaprocessopasta.h"
#include "folders/movements/abamovdestaque.h"
#include "folders/movements/abamovdisplay.h"
#include "folders/movements/abamovimentacao.h"
#include "folders/movements/abaprazos.h"
#include "folders/movements/lancamentospainel.h"
#include "folders/tabs/abadocumentosarquivados.h"
#include "folders/tabs/abaopcoes.h"
#include "folders/tabs/abapastasfisicas.h"
#include "folders/tabs/valorescomplemento.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/copiapasta.h"
#include "ui_common/layoutfluxo.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrasseguranca.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"
#include "ui_common/telareldocword.h"
#include "ui_common/telalitis.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

namespace lavrix::folders {

namespace {

using db::DataSetState;

using ::lavrix::text::s;
using ::lavrix::text::texto;

} // namespace

// Lets the user pick the folder's client. The picker has three outcomes: no answer leaves the
// record as it was, an empty answer sets the client to null, and a code is stored. The last two
// then run the client's exit rule through saiCliente.
void TForm_Pastas::btnClienteClick()
{
    // With the blocking setting on, the client can be picked only while the folder is being
    // inserted. In browse or edit state the user gets the warning and the picker does not open.
    if (m_cfg.bloqueiaTrocarCliente && m_pastas->state() != DataSetState::Insert) {
        ui::warning(s("Não é possível alterar o cliente após já ter salvo o Short Code !"));
        return;
    }
    const bool insere = m_pastas->state() == DataSetState::Insert;
    const bool todos = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ClienteQualquerNaInsercao);
    // The last argument is true only for a new folder in an installation without the
    // ClienteQualquerNaInsercao difference. An empty record set has no row to read, so the picker
    // then starts from a null client.
    const std::optional<QString> c =
        ui_common::escolheCliente(texto(m_pastas->isEmpty() ? QVariant() : m_pastas->value(s("Cliente"))), insere && !todos);
    // Leaving before edit() keeps a browsed folder out of edit state when the picker gives no
    // answer.
    if (!c) return;
    if (!m_pastas->isEditing()) m_pastas->edit();
    m_pastas->setValue(s("Cliente"), c->isEmpty() ? QVariant() : QVariant(*c));
    saiCliente();
}

// Runs in two stages: the account reload also happens while browsing, but everything after it
// writes to the record and therefore needs edit or insert state. The order matters, because the
// sector must be filled before the default lawyers are looked up for it.
void TForm_Pastas::saiCliente()
{
    // A folder typed into an empty result is not among the rows yet.
    if (!m_pastas->isActive() || (m_pastas->isEmpty() && !m_pastas->isEditing())) return;
    AbreContasCliente();
    if (!m_pastas->isEditing()) return;
    const QString cliente = texto(m_pastas->value(s("Cliente"))).trimmed();
    // Only an empty sector is derived from the client; one already on the folder is kept, and so
    // is the blank when DescobreSetor finds nothing.
    if (m_cfg.clienteSetor && !cliente.isEmpty() && texto(m_pastas->value(s("Setor"))).trimmed().isEmpty()) {
        const QString setor = core::DescobreSetor(cliente);
        if (!setor.isEmpty()) m_pastas->setValue(s("Setor"), setor);
    }
    if (m_pastas->state() == DataSetState::Insert) {
        // When the code of a new folder does not pass ChaveDoCliente for the chosen client, its
        // three key fields are emptied together so that none keeps a part of the old key. A saved
        // folder in edit state keeps its key.
        if (!ChaveDoCliente(texto(m_pastas->value(s("Codigo"))), cliente,
                            [&cliente] { return ShortCodeDoCliente(core::database(), cliente); }))
            for (const char* c : {"Codigo", "Numero", "Codigo_Comp"}) m_pastas->setValue(s(c), QVariant());
    }
    // The client's lawyers for the sector fill a new folder's empty lawyer fields.
    AplicaAdvogadosPadrao(*m_pastas);
}

// Lowers the requested state by the memo's security mark, then applies it to the control. For
// example, Editavel under mark 777 ends as enabled but read-only, while under 779 it ends
// disabled.
void TForm_Pastas::ajustaMemoOutraParte(MemoOutraParte estado)
{
    // A security mark keeps what the component rule did: 777 leaves the memo
    // read-only, 778 and 779 never let it be enabled again.
    const int marca = ui_common::tagDe(informacoes->memOutraParte);
    // Only Editavel is lowered here, so a request for Desabilitado still disables the memo under
    // 777.
    if (marca == ui_common::TagAbaOculta && estado == MemoOutraParte::Editavel) estado = MemoOutraParte::SomenteLeitura;
    if (marca == ui_common::TagBloqueadoRegra || marca == ui_common::TagEntradaBloqueada)
        estado = MemoOutraParte::Desabilitado;
    informacoes->memOutraParte->setEnabled(estado != MemoOutraParte::Desabilitado);
    const bool leitura = estado != MemoOutraParte::Editavel;
    informacoes->memOutraParte->setReadOnly(leitura);
    // The panel pointer starts as null, hence the check. Painting comes last so that it sees the
    // final enabled and read-only values.
    if (m_outraParte) m_outraParte->pintaMemo();
}

// Answers 0 for "do not narrow", both when the rule is off and when the folder has no unit.
// btnSetorClick turns that 0 into an empty text for the picker.
int TForm_Pastas::unidadeDoSetor() const
{
    // The folder's unit (its PU_ID) narrows the sectors only under the unit-sector rule.
    const QString unidade = texto(m_pastas->value(s("Unidade"))).trimmed();
    if (!m_cfg.vinculoUnidadeSetor || unidade.isEmpty()) return 0;
    db::Database db = m_pastas->database();
    return IdDaUnidade(db, unidade);
}

void TForm_Pastas::btnSetorClick()
{
    if (!m_pastas->isActive()) return;
    if (!m_pastas->isEditing()) m_pastas->edit();
    const QString perfil = core::datamGer().instalacao();
    QString operacao = s("IniciaSetUnidade");
    // The order of the tests decides when several apply: an installation with both
    // SetorAtivoDaUnidade and SetorDaUnidadeProprio gets IniciaSetAtivosUnidade.
    if (m_cfg.setorCustoInativo || TemDiferenca(perfil, DiferencaPasta::SetorAtivoDaUnidade))
        operacao = s("IniciaSetAtivosUnidade");
    else if (TemDiferenca(perfil, DiferencaPasta::SetorDaUnidadeProprio))
        operacao = s("IniciaSetMerrowUnidade");
    const int unidade = unidadeDoSetor();
    const std::optional<QString> setor = ui_common::escolheCodigos(
        {operacao, texto(m_pastas->value(s("Setor"))), false, std::nullopt,
         unidade ? QString::number(unidade) : QString(), false, QString()});
    if (!setor) return;
    m_pastas->setValue(s("Setor"), setor->isEmpty() ? QVariant() : QVariant(*setor));
    if (informacoes->edtSetor->isEnabled()) informacoes->edtSetor->setFocus();
    saiSetor();
}

// Under the unit-sector rule a sector cannot be entered before the unit, so the focus is sent to
// the unit box.
void TForm_Pastas::entraSetor()
{
    if (!m_cfg.vinculoUnidadeSetor || !m_pastas->isActive() || m_pastas->isEmpty()) return;
    if (!texto(m_pastas->value(s("Unidade"))).trimmed().isEmpty()) return;
    ui::warning(s("Para escolher o setor é necessário primeiro informar a Unidade, verifique!"));
    informacoes->cbUnidade->setFocus();
}

bool TForm_Pastas::saiSetor()
{
    // Whatever the sector check answers, the controls follow the sector.
    const bool valido = validaSetor();
    AjustaOutraParteSetor();
    return valido;
}

// Answers false only when a sector typed during editing is not listed. A blank sector passes, and
// outside editing the code is not checked, only the client's accounts are reloaded.
bool TForm_Pastas::validaSetor()
{
    if (!m_pastas->isActive() || m_pastas->isEmpty()) return true;
    const QString setor = texto(m_pastas->value(s("Setor"))).trimmed();
    if (setor.isEmpty()) return true;
    if (m_pastas->isEditing()) {
        // The financial picker's validator: "Setor não Cadastrado." for a code
        // it does not list (within the folder's unit under the unit-sector rule).
        if (ui_common::Form_entrFin().askSetUnidade(setor, false, unidadeDoSetor()).isEmpty()) {
            // The rejected code is removed along with its description. Since the field is now
            // null, leaving it again counts as a blank sector and passes.
            m_pastas->setValue(s("Setor"), QVariant());
            informacoes->lblSetorDescricao->clear();
            informacoes->edtSetor->setFocus();
            return false;
        }
        // The description is stored only when the record set carries that field.
        if (m_pastas->findField(s("Setor_ext"))) m_pastas->setValue(s("Setor_ext"), core::BuscaDescricao(setor, 4));
    }
    AbreContasCliente();
    // The sector's defaults: correction index and the client's lawyers.
    if (m_pastas->isEditing()) {
        AplicaMoedaPadrao(*m_pastas, nullptr, false);
        AplicaAdvogadosPadrao(*m_pastas);
    }
    return true;
}

void TForm_Pastas::unidadeMudou()
{
    // Applies to saved folders in edit state; a folder being inserted is left alone.
    if (!m_cfg.vinculoUnidadeSetor || m_pastas->state() != DataSetState::Edit) return;
    if (!texto(m_pastas->value(s("Unidade"))).trimmed().isEmpty()) return;
    // Without a unit the former sector comes back.
    if (texto(m_pastas->value(s("Setor"))) != m_setorAnterior) m_pastas->setValue(s("Setor"), m_setorAnterior);
    informacoes->edtSetor->setReadOnly(true);
    habilita(informacoes->btnSetor, false);
    ui::warning(s("Para escolher outro setor é necessário primeiro informar a Unidade, verifique!"));
}

void TForm_Pastas::AbreContasCliente()
{
    // The reload is empty until a tab registers one, and calling an empty std::function throws.
    if (m_contasCliente) m_contasCliente();
}

} // namespace lavrix::folders
