/*
 * Opens the windows that follow a stored movement and takes the user to the labour tab when the
 * movement code calls for it. Both entry points work on the movement list as it is positioned, so
 * it must still stand on the stored row when they are called. Opening a follow-up fills one entry
 * record from that row and the folder, then hands it to whichever launcher the service registry
 * offers. The labour step checks the data first, writes an audit line and then presses the tab's
 * own button.
 */
#include "folders/movements/acompanhamentosmovimentacao.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/lancadoresmovimentacao.h"
#include "core/services/segurancaregistro.h"
#include "folders/data/movimentacoespasta.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/trabalhistapasta.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QPushButton>
#include <QWidget>

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

AcompanhamentosMovimentacao::AcompanhamentosMovimentacao(ContextoPasta& tela, db::RecordSet& mov, QWidget* pai)
    : m_tela(tela), m_mov(mov), m_pai(pai)
{
}

QString AcompanhamentosMovimentacao::pasta() const { return m_tela.pastaAtual(); }

// The return value tells whether something opened, and fim tells that it is over. The object and
// the modal time sheet run fim before returning true, while a launcher gets it as its closing
// notice. A false from the checks at the top means fim was not run, so the caller has to carry on
// by itself.
bool AcompanhamentosMovimentacao::abre(const QString& tipo, int ident, std::function<void()> fim)
{
    if (tipo == QLatin1String("Objeto")) {
        // The objects tab starts or edits the folder's object for the movement.
        m_tela.mostraAbaPrincipal(s("Objetos"));
        // The tab is already in front when the object is refused, and it stays there although the
        // answer is false.
        if (!m_tela.objetoDaMovimentacao(pasta(), ident)) return false;
        fim();
        return true;
    }
    // An unknown tipo, or a service that is not registered, leaves this null and ends in false
    // below.
    core::LancadorAcompanhamento* lancador = nullptr;
    if (tipo == QLatin1String("Ged")) lancador = core::service<core::LancadorGedMovimentacao>();
    else if (tipo == QLatin1String("FT")) lancador = core::service<core::LancadorFichaMovimentacao>();
    else if (tipo == QLatin1String("Debite")) lancador = core::service<core::LancadorDebiteMovimentacao>();
    // The modal entry is the fallback for "FT" alone, and only when no time-sheet launcher is
    // registered. With both registered the launcher wins.
    const bool modal = !lancador && tipo == QLatin1String("FT") && core::service<core::FichaTempoMovimentacao>();
    if (!lancador && !modal) return false;
    Tpastas& p = m_tela.pastas();
    core::TDatam_Ger& dm = core::datamGer();
    core::EntradaAcompanhamento e;
    e.pasta = pasta();
    e.movimentacao = ident;
    // These first values come straight from the movement row and the folder. They are final for
    // "Ged"; for "FT" and "Debite" the block below replaces them through copia.
    e.observacao = texto(m_mov.value(s("Descricao")));
    e.data = m_mov.value(s("Data")).toDate();
    e.advogado = texto(m_mov.value(s("Advogado")));
    e.cliente = texto(p.value(s("Cliente")));
    e.setor = texto(p.value(s("Setor")));
    e.conta = texto(p.value(s("PRConta")));
    e.tipoEntrada = p.value(s("GeraFt")).toInt();
    e.obrigaFT = dm.LeParametroLogico(s("ObrigaFT"));
    // The time sheet and the expense get what their launch buttons hand over
    // (observation text by profile, sector, the expense's city).
    if (tipo == QLatin1String("FT") || tipo == QLatin1String("Debite")) {
        db::Database db = m_mov.database();
        const DadosLancamento d = DadosLancamento::doMovimento(p, m_mov);
        const ContextoLancamento c = ContextoLancamento::atual(db);
        // Generic because the time-sheet and expense entries are different types that share these
        // six field names. Whatever only one of them has (tipoEntrada, or cidade and uf) is set
        // after the call.
        const auto copia = [&e](const auto& x) {
            e.observacao = x.obs;
            e.data = x.data;
            e.advogado = x.advogado;
            e.cliente = x.cliente;
            e.setor = x.setor;
            e.conta = x.conta;
        };
        if (tipo == QLatin1String("FT")) {
            const EntradaFicha f = FichaAposMovimento(db, d, c);
            copia(f);
            e.tipoEntrada = f.tipoEntrada;
        } else {
            const EntradaDebite x = DebiteDoMovimento(db, d, c);
            copia(x);
            e.cidade = QString::number(x.cidade);
            e.uf = x.uf;
        }
    }
    if (modal) {
        // The time-sheet subsystem's modal entry: the wait ends when it returns.
        core::EntradaFichaTempoMovimentacao f;
        f.pasta = e.pasta;
        f.obs = e.observacao;
        // The parameter ObrigaFT travels as obrigaFT to a launcher but becomes entradaUnica for
        // the modal entry.
        f.entradaUnica = e.obrigaFT;
        f.data = e.data;
        f.tipoEntrada = e.tipoEntrada;
        f.movimentacao = ident;
        f.conta = e.conta;
        f.setor = e.setor;
        f.advogado = e.advogado;
        f.cliente = e.cliente;
        core::service<core::FichaTempoMovimentacao>()->EntradaObrigatoria(f);
        fim();
        return true;
    }
    core::AvisosAcompanhamento avisos;
    // Here fim is only stored for the launcher to call, so a true answer may come back while the
    // window is still open.
    avisos.fechada = fim;
    QWidget* pai = m_pai;
    return lancador->abre(pai, e, avisos);
}

// Leaves quietly when the code is empty, or when the labour fields are complete and the code does
// not ask for the tab. Incomplete fields open the tab whatever the code says.
void AcompanhamentosMovimentacao::etapaTrabalhista(const QString& codMov)
{
    if (codMov.isEmpty()) return;
    Tpastas& p = m_tela.pastas();
    db::Database db = m_mov.database();
    // The check creates the folder's empty labour record when it has none.
    const bool completo = ValidaCamposTrabalhistas(db, codMov, p.value(s("id_pasta")).toInt());
    if (completo && !ExibeAbaTrabalhista(db, codMov)) return;
    // Counted after the check above, because that check may just have created the record. Counting
    // earlier would give 0 and choose the insert button for a folder that now has one record.
    const int registros = dados::quantidadeTrabalhista(db, pasta());
    // Read before the lambda, whose parameter texto hides the conversion function of that name.
    const QString cliente = texto(p.value(s("Cliente")));
    const auto audita = [&](const QString& texto) {
        core::GravaSeg(s("Trabalhista"), s("Mensagem"), pasta(), cliente, texto + codMov);
    };
    if (registros == 1) audita(s("Aberto em modo de edição : "));
    else if (registros > 1) audita(s("Encontrado 2 registros trabalhista: "));
    else audita(s("Aberto em modo de inserção : "));
    m_tela.mostraAbaPrincipal(s("Trabalhista"));
    if (registros > 1) {
        ui::information(s("Exitem dois registros trabalhista cadastrados, favor alterar o qual você deseja."));
        return;
    }
    // One record is edited, none inserted, through the tab's own buttons.
    QWidget* pagina = m_tela.paginaAba(s("Trabalhista"));
    // With registros at 1 the edit button is looked up, with 0 the insert button; two or more have
    // already returned. A missing page or button leaves null, and the tab is then shown without
    // starting anything.
    auto* botao = pagina ? pagina->findChild<QPushButton*>(registros == 1 ? s("btnEditarTrabalhista")
                                                                        : s("btnInserirTrabalhista"))
                         : nullptr;
    if (botao && botao->isEnabled()) botao->click();
}

} // namespace lavrix::folders
