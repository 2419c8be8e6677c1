/*
 * Carries a deadline through compliance: it is completed, dispensed, sent for review, confirmed or
 * returned. CumprePrazo reads the deadline afresh, lets the user choose in a dialog where options
 * are enabled, checks permissions, and works out the new status and sub-status before writing
 * anything. The update, history, optional folder movement, document links and audit records then
 * share one transaction. A silent call skips the choice dialogs and always complies. A flag shared
 * by the whole process keeps a second compliance from starting while a dialog is showing. Marking
 * a deadline as read reuses the same loading and sector check.
 */
#include "agenda/rules/cumprimentoprazo.h"

#include "agenda/data/prazostore.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/servicosprazo.h"
#include "core/audit/audit.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "folders/movements/inseremovimentacao.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QVariantMap>
#include <stdexcept>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool parametro(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

// Shared by the whole process rather than by window or connection; DialogoAberto is what changes
// it.
bool g_dialogoAberto = false;

// Marks the compliance dialog as showing for its lifetime.
struct DialogoAberto {
    DialogoAberto() { g_dialogoAberto = true; }
    // Clearing in the destructor also covers an exception thrown by the dialog. Copying is
    // forbidden because the copy's destructor would clear the flag while the dialog still shows.
    ~DialogoAberto() { g_dialogoAberto = false; }
    DialogoAberto(const DialogoAberto&) = delete;
    DialogoAberto& operator=(const DialogoAberto&) = delete;
};

// The column name is pasted into the statement because identifiers cannot be bound, so pass only
// names fixed in the code. Null counts as false.
bool sistemaLogico(db::Database& db, const char* coluna)
{
    const QVariant v = db.scalar(s("SELECT %1 FROM Rirod_Default_").arg(s(coluna)));
    return !v.isNull() && v.toInt() != 0;
}

// These words go into the history as the state before the change. The default covers 0 and also a
// null status, which is read as 0.
QString palavraStatus(int status)
{
    switch (status) {
    case 1:
        return s("Inativo");
    case 2:
        return s("Confirmar");
    default:
        return s("Ativo");
    }
}

// The deadline as step 3 reads it.
struct PrazoCumprimento {
    // A snapshot taken at loading time; the dialog step compares it with the database before
    // accepting a choice.
    std::optional<Prazo> registro; // the deadline as read, for the concurrent-change check
    QString advogado, advogadoOr, advogadoSol, nomeAdvogado, pasta, cliente, mov, unidade, setorPasta, comarca, uf;
    QString statusExecucao, descSubStatus;
    int status = 0, subStatus = 1, agEos = 0;
    bool interm = false, lido = false, backOffice = false;
    QVariant dataFech;
    QVariant valorAgenda;
    bool existe = false;
};

PrazoCumprimento lePrazo(db::Database& db, int ident)
{
    PrazoCumprimento p;
    // The left joins keep the deadline even when its lawyer, folder or sub-status row is missing;
    // the joined fields are then empty. The long aliases keep them from clashing with the columns
    // of A.*.
    db::Query q = db.select(
        s("SELECT A.*, ADV.Nome AS nome_advogado_prazo, P.Setor AS setor_pasta_prazo, P.Comarca AS comarca_pasta_prazo, "
          "P.UF AS uf_pasta_prazo, SS.Descricao AS desc_substatus_prazo "
          "FROM Rirod_agenda_table A LEFT JOIN Rirod_Advogado ADV ON ADV.Codigo = A.Advogado "
          "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta "
          "LEFT JOIN Rirod_Agenda_SubStatusPrazo SS ON SS.Codigo = A.SubStatus_Prazo WHERE A.Ident = :i"),
        {{s("i"), ident}});
    if (!q.next()) return p;
    p.existe = true;
    p.registro = PrazoStore(db).le(ident);
    const auto texto = [&](const char* c) { return q.value(s(c)).toString(); };
    // Codes are trimmed so that padding disturbs neither the comparisons with the user's lawyer
    // nor the tests for an empty folder.
    p.advogado = texto("Advogado").trimmed();
    p.advogadoOr = texto("Advogado_or").trimmed();
    p.advogadoSol = texto("Advogado_sol").trimmed();
    p.nomeAdvogado = texto("nome_advogado_prazo");
    p.pasta = texto("Pasta").trimmed();
    p.cliente = texto("P_Cliente").trimmed();
    p.mov = texto("Mov");
    p.unidade = texto("Unidade");
    p.setorPasta = texto("setor_pasta_prazo");
    p.comarca = texto("comarca_pasta_prazo");
    p.uf = texto("uf_pasta_prazo");
    p.statusExecucao = texto("Ag_StatusExecucao");
    p.descSubStatus = texto("desc_substatus_prazo");
    p.status = q.value(s("Status")).toInt();
    const QVariant sub = q.value(s("SubStatus_Prazo"));
    // Null and 0 both become 1, so the later tests need not treat a deadline without a sub-status
    // separately.
    p.subStatus = sub.isNull() || sub.toInt() == 0 ? 1 : sub.toInt();
    p.agEos = q.value(s("Ag_EOS")).toInt();
    p.interm = q.value(s("Prazo_Interm")).toInt() != 0;
    p.lido = q.value(s("prazo_lido")).toInt() != 0;
    p.backOffice = q.value(s("BackOffice")).toInt() != 0;
    p.dataFech = q.value(s("Data_Fech"));
    p.valorAgenda = q.value(s("valor_agenda"));
    return p;
}

// Refusals: the message, its kind and whether the bulk run keeps it.
struct Recusa {
    QString texto;
    ui::PromptKind tipo;
};

void avisa(const Recusa& r)
{
    switch (r.tipo) {
    case ui::PromptKind::Information:
        ui::information(r.texto);
        break;
    case ui::PromptKind::Error:
        ui::error(r.texto);
        break;
    default:
        ui::warning(r.texto);
        break;
    }
}

// Copies the deadline's document links to the folder (movement 0 without
// one); links already on the folder are kept once.
void copiaLinks(db::Database& db, int ident, const QString& pasta, int movimentacao)
{
    // The deadline number is bound as text because Id_codigo_or holds folder codes as well as
    // deadline numbers.
    const db::Params p{{s("n"), QString::number(ident)}, {s("p"), pasta}, {s("m"), movimentacao}};
    // With a movement, each of the deadline's documents is linked to it, even when the folder
    // already has that document elsewhere.
    if (movimentacao > 0) {
        db.exec(s("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
                  "SELECT DISTINCT 'Pastas', CAST(:p AS VARCHAR(70)), CAST(:m AS INTEGER), L.Id_id_doc FROM Rirod_GEDlig L "
                  "WHERE L.Id_tabela_or = 'Agenda' AND L.Id_codigo_or = :n"),
                p);
        return;
    }
    // The NOT EXISTS test ignores the movement number: a document already linked to movement 7 of
    // the folder gets no second link under 0.
    db.exec(s("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) "
              "SELECT DISTINCT 'Pastas', CAST(:p AS VARCHAR(70)), CAST(:m AS INTEGER), L.Id_id_doc FROM Rirod_GEDlig L "
              "WHERE L.Id_tabela_or = 'Agenda' AND L.Id_codigo_or = :n AND NOT EXISTS (SELECT 1 FROM Rirod_GEDlig J "
              "WHERE J.Id_tabela_or = 'Pastas' AND J.Id_codigo_or = :p AND J.Id_id_doc = L.Id_id_doc)"),
            p);
}

// True means that the user must be refused. The exemptions are tried first and the sectors are
// compared only when none applies.
bool mervotForaDoSetor(const PrazoCumprimento& p, const UsuarioPrazo& u, const QString& instalacao, bool (*acesso)(const UsuarioPrazo&, const char*))
{
    if (!TemAjusteAgenda(instalacao, DiferencaAgenda::SomenteSetorUnidade)) return false;
    if (p.backOffice && parametro("BackOfficeDeProvidencia")) return false;
    if (acesso(u, core::access::AgendaOutroSetorMervot) || u.novaRegraPrazos) return false;
    // The sector comes from the folder and the unit from the deadline itself; a difference in
    // either one refuses.
    return p.setorPasta != u.setor || p.unidade != u.unidade;
}

// Without an access callback every code counts as not granted.
bool temAcesso(const UsuarioPrazo& u, const char* codigo) { return u.acesso && u.acesso(s(codigo)); }

} // namespace

bool DialogoCumprimentoAberto() { return g_dialogoAberto; }

bool TemRestricaoCumprimento(db::Database& db, const QString& codMov)
{
    // An unknown code and a null column both read as unrestricted.
    const QVariant v = db.scalar(s("SELECT RestricaoCumprimento FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codMov}});
    return !v.isNull() && v.toInt() != 0;
}

bool ExigeJustificativa(db::Database& db, const QString& codMov)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_CodMov WHERE Codigo = :c AND Justificativa_Dispensa_Prazo = 1"),
                     {{s("c"), codMov}})
               .toInt() > 0;
}

QString CampoDataBackOffice(int indice)
{
    static const char* const colunas[] = {"data_criacao",        "data_backoffice",  "data_delegacao",
                                          "data_correspondente", "data_cumprimento", "data_confirmacao"};
    // An index outside 0 to 5 falls back to the creation date; index 2, for example, gives
    // data_delegacao.
    return s(indice >= 0 && indice < 6 ? colunas[indice] : colunas[0]);
}

ResultadoCumprimento CumprePrazo(db::Database& db, const EntradaCumprimento& e, const OpcoesCumprimento& o)
{
    ResultadoCumprimento r;
    // A call arriving while a dialog shows gets an untouched result and no message.
    if (g_dialogoAberto) return r;
    const UsuarioPrazo& u = o.usuario;
    // Read once, so all steps below work with the same setting.
    const bool opcoes = parametro("HabilitaOpcoesCumprirPrazo");
    const bool administrador = temAcesso(u, core::access::AgendaAdministrador);

    // A refusal: shown, or left for the bulk run.
    const auto recusa = [&](const Recusa& x) {
        // In a silent run the text travels in the result. Either way the current result is
        // returned, including the folder and client facts filled in so far.
        if (e.silencioso)
            r.mensagem = x.texto;
        else
            avisa(x);
        return r;
    };

    // Each pass reloads the deadline and starts with fresh choices. The missing justification is
    // the only path that repeats; all others return.
    for (;;) { // a dispense without its required justification starts again
        // 3. The deadline afresh.
        const PrazoCumprimento p = lePrazo(db, e.ident);
        if (!p.existe) return r;
        // A folder code can be set while the folder itself is gone, so this is kept apart from
        // temDono, which looks at the code alone.
        r.pastaExiste = !p.pasta.isEmpty() &&
                        db.scalar(s("SELECT COUNT(0) AS PastaExiste FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), p.pasta}})
                                .toInt() > 0;
        r.statusCliente = db.scalar(s("SELECT Status FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), p.cliente}}).toString();
        const bool temDono = !p.pasta.isEmpty();
        const bool prospect = r.statusCliente == QLatin1String("Prospect") || r.statusCliente == QLatin1String("Suspect");

        // 4, 5.
        if (PermiteConfirmarPrazo(db, u.login, e.ident, p.status) == 0)
            return recusa({s("Prazo não pode ser confirmado pelo mesmo advogado que o cumpriu."), ui::PromptKind::Warning});
        if (p.status == 1) return recusa({s("Prazo já foi cumprido !"), ui::PromptKind::Warning});

        // 6.
        const bool aguardando = p.status == 2;
        // As step 17 writes them: 2 is dispensed, 3 complied, 4 sent for review and 5 returned
        // from review. 1 means none of these yet, or returned in another case.
        const int sub = p.subStatus;
        // The old words are taken now because the history is written after the row has changed.
        const QString palavraAntiga = palavraStatus(p.status);
        const QString palavraSubAntiga = p.descSubStatus;
        AcaoCumprimento acao = AcaoCumprimento::Nenhuma;
        AcaoConfirmacao confirmacao = AcaoConfirmacao::Nenhuma;
        QString justificativa;
        bool dialogoConfirmacaoUsado = false;

        // A dialog's choice: nullopt abandons (cancelled, closed, a disabled
        // button, or the deadline changed meanwhile).
        const auto escolhe = [&](const DialogoCumprimento& d) -> std::optional<EscolhaCumprimento> {
            EscolhaCumprimento escolha;
            if (o.interacao.dialogo) {
                // The guard covers just the callback, so the flag is down again before any warning
                // is shown.
                DialogoAberto aberto;
                escolha = o.interacao.dialogo(d);
            }
            // Button numbers are 0 for the confirming button, 1 for the dispensing one and 2 for
            // the review one. Anything else is treated as closing the dialog.
            if (escolha.acao < 0 || escolha.acao > 2) return std::nullopt;
            if ((escolha.acao == 0 && !d.confirmarHabilitado) || (escolha.acao == 2 && !d.revisaoHabilitado))
                return std::nullopt;
            // The user may have left the dialog open for a while, so the deadline is compared with
            // the snapshot. If somebody changed it, the choice is dropped and nothing is written.
            RegistroPrazo atual;
            atual.ident = e.ident;
            atual.comoLido = p.registro;
            const QString texto = AlteracaoConcorrentePrazo(db, atual);
            if (!texto.isEmpty()) {
                ui::warning(texto);
                return std::nullopt;
            }
            return escolha;
        };

        // 7. The compliance dialog.
        if (!e.silencioso && opcoes && p.agEos != 1 && !aguardando) {
            DialogoCumprimento d;
            d.titulo = s("Cumprir Prazo");
            d.confirmar = temDono && (r.pastaExiste || !prospect) ? s("Cumprir e inserir mov.") : s("Cumprir prazo");
            d.revisao = s("Enviar p/ Revisão");
            d.dispensar = s("Dispensar");
            const auto escolhida = escolhe(d);
            if (!escolhida) return r;
            const EscolhaCumprimento& escolha = *escolhida;
            // The button order differs from the reading order of the labels: 1 dispenses and 2
            // sends for review.
            acao = escolha.acao == 0 ? AcaoCumprimento::Cumprir
                   : escolha.acao == 1 ? AcaoCumprimento::Dispensar
                                       : AcaoCumprimento::EnviarRevisao;
            justificativa = escolha.justificativa;
            // With a folder, complying under sub-status 1, 3 or 5 also asks for a movement; under
            // 2 or 4 it stays a plain compliance.
            if (acao == AcaoCumprimento::Cumprir && (sub == 1 || sub == 3 || sub == 5) && temDono)
                acao = AcaoCumprimento::CumprirInserirMov;
            if (acao == AcaoCumprimento::Dispensar && ExigeJustificativa(db, e.codMov)) {
                // Blanks do not count as a justification.
                if (justificativa.trimmed().isEmpty()) {
                    ui::warning(s("A justificativa é obrigatória!"));
                    continue;
                }
                // The prefix is added only where the movement code demands a justification;
                // otherwise the text is stored as typed.
                justificativa = s("Justificativa de Dispensa de Prazo: ") + justificativa;
            }
        }
        // 8.
        if (e.silencioso) acao = AcaoCumprimento::Cumprir;
        // 9. The confirmation dialog.
        if (!e.silencioso && opcoes && p.agEos != 1 && aguardando) {
            DialogoCumprimento d;
            d.titulo = s("Confirmar Cumprimento do Prazo");
            const bool doisOuTres = sub == 2 || sub == 3;
            d.confirmar = doisOuTres || (sub == 4 && temDono) ? s("Confirmar e Ins.Mov") : s("Confirmar");
            // Sub-status 2 without a folder disables confirming with a movement but leaves
            // "Confirmar e Inativar" available. Sub-status 4 without a folder can still confirm,
            // under the shorter label.
            d.confirmarHabilitado = !doisOuTres || temDono;
            d.revisao = s("Confirmar e Inativar");
            d.revisaoHabilitado = doisOuTres;
            d.dispensar = s("Devolver ao Responsável");
            const auto escolhida = escolhe(d);
            if (!escolhida) return r;
            const EscolhaCumprimento& escolha = *escolhida;
            // The buttons mean something else here than in the compliance dialog: 1 returns the
            // deadline and 2 confirms and closes it.
            confirmacao = escolha.acao == 0 ? AcaoConfirmacao::Confirmar
                          : escolha.acao == 1 ? AcaoConfirmacao::Devolver
                                              : AcaoConfirmacao::ConfirmarInativar;
            justificativa = escolha.justificativa;
            // Step 22 needs to know that this dialog ran, since not every answer to it counts as
            // complied.
            dialogoConfirmacaoUsado = true;
        }

        // 10 to 13.
        const bool gravaMov = sistemaLogico(db, "Grava_Mov_Cumpri_prazo");
        if (gravaMov && e.codMov.trimmed().isEmpty())
            return recusa({s("O campo movimentação deve ser informado!"), ui::PromptKind::Information});
        // The emptiness test matters: a user without a lawyer code would otherwise match a
        // deadline without an inserter.
        const bool inseridor = !u.advogado.isEmpty() && u.advogado == p.advogadoOr;
        // A deadline awaiting confirmation is reserved for its inserter or an administrator; being
        // its assigned lawyer is not enough.
        if (p.status == 2 && !inseridor && !administrador)
            return recusa({s("Você não tem permissão para confirmar o prazo."), ui::PromptKind::Warning});
        // Acting for another lawyer takes one of three things: the installation's allowance,
        // administrator access or having inserted the deadline.
        if (u.advogado != p.advogado && !TemAjusteAgenda(o.instalacao, DiferencaAgenda::CumpreDeOutroAdvogado) && !administrador && !inseridor)
            return recusa({s("Você não tem acesso para cumprir prazos por outro usuario."), ui::PromptKind::Error});
        if (mervotForaDoSetor(p, u, o.instalacao, temAcesso))
            return recusa({s("Você não tem acesso para cumprir prazos de outro setor de custo ou unidade que não seja o seu."),
                           ui::PromptKind::Error});
        // 14.
        if (TemAjusteAgenda(o.instalacao, DiferencaAgenda::ConfirmaCumprimento) && !e.silencioso && !ui::confirm(s("Deseja realmente cumprir o prazo?")))
            return r;
        // 15. Restricted movement codes.
        if (p.agEos != 1 && !temAcesso(u, core::access::AgendaRestricaoCumprimento) && TemRestricaoCumprimento(db, e.codMov)) {
            // Not every step is barred. With status 0, p.interm set, sub-status 1 and a user other
            // than the inserter, sending for review passes, as it only moves the deadline to
            // waiting.
            const bool bloqueado = (p.status == 0 && !p.interm) || (p.status == 2 && p.interm) || sub == 5 ||
                                   acao == AcaoCumprimento::Dispensar || acao == AcaoCumprimento::CumprirInserirMov ||
                                   (p.status == 0 && p.interm && inseridor);
            if (bloqueado) {
                // Unlike the other refusals, this one is shown even in a silent run, and
                // abandonaLote tells the caller to stop the batch.
                if (e.silencioso) {
                    ui::error(s("Você não tem permissão para cumprir o prazo ") + QString::number(e.ident) +
                              s(", pois sua movimentação possui restrição."));
                    r.abandonaLote = true;
                    return r;
                }
                // With options enabled, sending for review and returning to the responsible lawyer
                // remain possible, because neither completes the deadline. Without options
                // everything is refused.
                const bool recusaAcao = !opcoes || acao == AcaoCumprimento::Cumprir || acao == AcaoCumprimento::CumprirInserirMov ||
                                        acao == AcaoCumprimento::Dispensar || confirmacao == AcaoConfirmacao::Confirmar ||
                                        (confirmacao == AcaoConfirmacao::ConfirmarInativar && (sub == 2 || sub == 3));
                if (recusaAcao) {
                    ui::error(s("Você não tem permissão para cumprir prazos com essa movimentação."));
                    return r;
                }
            }
        }

        // 16. Date, value, who closes, new status, history text.
        r.data = e.data.isValid() ? e.data : QDateTime::currentDateTime();
        // The name comes from the joined lawyer row, so a code without such a row also ends here,
        // before anything is written.
        if (p.advogado.isEmpty() || p.nomeAdvogado.isEmpty()) return r;
        const bool os = p.agEos == 1;
        // Collects the columns to change; they are written together in one update inside the
        // transaction.
        QVariantMap valores;
        valores.insert(s("user_update_ag"), u.login);
        valores.insert(s("prazo_lido"), 1);
        valores.insert(s("Ag_StatusExecucao"), s("Em Execucao"));
        if (os)
            valores.insert(s("valor_agenda"), RetornaValorServico(db, p.advogado, e.codMov, p.uf, p.comarca).toDouble());
        valores.insert(s("SubStatus"), 100);
        // Sending for review and returning are left out, so neither of them sets a closing date
        // when options are enabled.
        const bool acaoFecha = acao == AcaoCumprimento::Cumprir || acao == AcaoCumprimento::CumprirInserirMov ||
                               acao == AcaoCumprimento::Dispensar || confirmacao == AcaoConfirmacao::Confirmar ||
                               confirmacao == AcaoConfirmacao::ConfirmarInativar;
        // An existing closing date is kept: only a null one is filled.
        const bool poeFechamento = p.dataFech.isNull() && (!opcoes || os || acaoFecha);

        // Decides who may close at once a deadline that would otherwise wait for confirmation: its
        // inserter, or an administrator unless the parameter withholds it.
        bool fecha = inseridor || (administrador && !parametro("CumprirPrazoSemInativar"));
        if (!fecha && TemAjusteAgenda(o.instalacao, DiferencaAgenda::SomenteSetorUnidade) && os && !u.advogado.isEmpty())
            fecha = db.scalar(s("SELECT RecebeOSBackOffice FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), u.advogado}}).toInt() == 1;
        // 1 closes the deadline and 2 leaves it awaiting confirmation. A deadline without p.interm
        // needs no confirmation and keeps this 1.
        int novo = 1;
        if (fecha && p.interm) {
            if (TemAjusteAgenda(o.instalacao, DiferencaAgenda::SomenteSetorUnidade) && !(parametro("BackOfficeDeProvidencia") && p.backOffice))
                novo = ui::confirm(s("Deseja confirmar o cumprimento desse prazo antes de inativá-lo definitivamente? \r\r"
                                     "Escolha SIM caso deseje CONFIRMAR cumprimento. \rEscolha NÃO caso deseje INATIVAR agora. "))
                           ? 2
                           : 1;
        } else if (p.interm) {
            // The two-step path: a first compliance takes status 0 to 2, and the confirmation
            // takes 2 to 1.
            novo = aguardando ? 1 : 2;
        }
        const QString agora = QDateTime::currentDateTime().toString(s("dd/MM/yyyy hh:mm:ss"));
        // The lambda captures novo by reference and runs after step 17, so it words the final
        // status and not the one known here.
        const auto textoPadrao = [&]() {
            return (novo == 1 && p.interm ? s("Prazo Confirmado por ") : s("Prazo Cumprido por ")) + u.login + s(" em ") + agora;
        };

        // 17. Sub-status and action text.
        int subNovo = sub;
        // Stays empty unless an action must force the column; an empty value leaves Prazo_Interm
        // as stored.
        std::optional<int> intermNovo;
        QString acaoTexto;
        bool confirmacaoConcluida = false;
        if (!os) {
            if (!opcoes) {
                // Without options there is no action to tell apart, so the deadline counts as
                // complied.
                subNovo = 3;
            } else if (acao == AcaoCumprimento::CumprirInserirMov) {
                subNovo = 3;
                r.inserirMovimentacao = true;
                acaoTexto = novo == 1 && p.interm && temDono ? s("Ação : Confirmado e inserir movimentação")
                            : !temDono                       ? s("Ação : Cumprir")
                                                             : s("Ação : Cumprir e inserir movimentação");
            } else if (acao == AcaoCumprimento::Dispensar) {
                subNovo = 2;
                acaoTexto = s("Ação : Dispensado");
            } else if (acao == AcaoCumprimento::EnviarRevisao) {
                // Review always waits for a confirmation: Prazo_Interm is forced on and the status
                // is set to 2, even for a user who could have closed the deadline directly.
                subNovo = 4;
                intermNovo = 1;
                acaoTexto = s("Ação : Enviado para revisão");
                novo = 2;
            } else if (acao == AcaoCumprimento::Cumprir ||
                       (confirmacao == AcaoConfirmacao::ConfirmarInativar && (sub == 2 || sub == 3))) {
                // A dispensed deadline keeps sub-status 2, so confirming and closing it does not
                // turn the dispensation into a compliance.
                if (sub != 2) subNovo = 3;
                acaoTexto = novo == 1 && p.interm ? s("Ação : Confirmado") : s("Ação : Cumprir");
                // Sub-status 1 reaches this branch without asking for a movement; 2, 3 and 5 ask
                // for one.
                r.inserirMovimentacao = sub == 2 || sub == 3 || sub == 5;
            } else if (confirmacao == AcaoConfirmacao::Confirmar) {
                if (sub == 3 || sub == 4) subNovo = 3;
                // Only these sub-statuses complete the confirmation for step 22. Sub-status 2 is
                // also kept here, while 4 becomes 3.
                if (sub == 2 || sub == 3 || sub == 4) {
                    r.inserirMovimentacao = true;
                    confirmacaoConcluida = true;
                }
                acaoTexto = novo == 1 && p.interm && r.inserirMovimentacao && temDono
                                ? s("Ação : Confirmado e inserir movimentação")
                                : s("Ação : Confirmado e Cumprido");
            } else if (confirmacao == AcaoConfirmacao::Devolver) {
                // Returned from review, 4 becomes 5 and still requires confirmation; other
                // deadlines go back to 1. Both reopen with status 0.
                if (sub == 4) {
                    subNovo = 5;
                    intermNovo = 1;
                } else {
                    subNovo = 1;
                }
                acaoTexto = s("Ação : Devolvido ao responsável");
                novo = 0;
            }
            // Service orders skip this whole block, so their sub-status and Prazo_Interm are not
            // rewritten.
            valores.insert(s("SubStatus_Prazo"), subNovo);
            if (intermNovo) valores.insert(s("Prazo_Interm"), *intermNovo);
        }
        QString historico = confirmacao == AcaoConfirmacao::Devolver ? QString() : textoPadrao();
        // The action text replaces the standard sentence whenever options apply, including silent
        // runs.
        if (opcoes && !os) historico = acaoTexto;
        // Set only now because review and return change the status after step 16.
        valores.insert(s("Status"), novo);

        // 18. The movement the compliance writes itself: asked before the write.
        std::optional<QString> textoMov;
        // Asking here keeps the transaction from staying open while the user types. No answer
        // means that no movement is written.
        if ((!opcoes || os) && gravaMov && !e.silencioso && temDono && novo == 1 && o.interacao.textoMovimentacao)
            textoMov = o.interacao.textoMovimentacao(s("Lançamento de Movimentação na Pasta de Origem ") + p.pasta,
                                                     s("Confirma lançamento de mov ") + p.mov + s(" ?"));

        // 16b, 18 to 21 in one transaction.
        try {
            db::Transaction t(db);
            // One server time serves the confirmation, the closing date and the back-office
            // history, independent of the workstation's clock.
            const QDateTime servidor = core::DataServidor(db);
            valores.insert(s("Data_confirmacao"), servidor);
            if (poeFechamento) valores.insert(s("Data_Fech"), servidor);
            ServicoPrazos(db).altera(e.ident, valores);
            // The justification is appended to the history text after a line break and also passed
            // on its own, together with the words for the old state.
            SP_Atualizar_Observacao_prazo(db, 0, e.ident,
                                          justificativa.isEmpty() ? historico : historico + s("\r") + justificativa, 1,
                                          u.login, palavraAntiga, palavraSubAntiga, justificativa);
            if (textoMov) {
                // A movement code without a setting counts as 1.
                const QVariant mostra = db.scalar(s("SELECT MostraCli FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), e.codMov}});
                const QString descricao = parametro("InsereMovSemDescPrazo") ? QString() : *textoMov;
                // The movement goes to the deadline's folder under its assigned lawyer, not the
                // user, and prazo_origem ties it back to the deadline. The dates are stored at
                // midnight.
                r.movimentacao = folders::InsereMovimentacao(
                    db,
                    QVariantMap{{s("Codigo_Comp"), p.pasta},
                                {s("Data"), QDateTime(r.data.date(), QTime(0, 0))},
                                {s("Advogado"), p.advogado},
                                {s("CodMov"), e.codMov},
                                {s("MCliente"), mostra.isNull() ? 1 : mostra.toInt()},
                                {s("Data_Mov"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                                {s("prazo_origem"), e.ident},
                                {s("Descricao"), descricao}},
                    core::OrigemMovimentacao::Tela, u.login);
                // Without a positive movement number there is neither an audit record nor a link
                // to a movement.
                if (r.movimentacao > 0) {
                    core::GravaSegNaConexao(db, u.login, s("TProcMov"), s("Inserir"), p.pasta + s("-"), p.advogado, QString(),
                                            Currency());
                    copiaLinks(db, e.ident, p.pasta, r.movimentacao);
                }
            }
            // A closed deadline still hands its documents to the folder when no movement was
            // written above.
            if (r.movimentacao <= 0 && novo == 1 && temDono) copiaLinks(db, e.ident, p.pasta, 0);

            // The status is read back after the update, so the result and the back-office history
            // report what is stored rather than what was asked for.
            db::Query lido = db.select(s("SELECT Ident, Status, BackOffice, Prazo_Interm, Advogado_Sol, Advogado_or, Advogado, "
                                         "prazo_lido, Pasta FROM Rirod_agenda_table WHERE Ident = :i"),
                                       {{s("i"), e.ident}});
            r.novoStatus = lido.next() ? lido.value(s("Status")).toInt() : novo;
            const bool aguardaAgora = r.novoStatus == 2 && lido.value(s("Prazo_Interm")).toInt() != 0;
            if (parametro("BackOfficeDeProvidencia") && p.backOffice) {
                const QString nome =
                    db.scalar(s("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), p.advogadoOr}}).toString();
                // Empty lawyer codes go in as null instead of empty text.
                const auto valor = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
                db.exec(s("INSERT INTO Rirod_Correspondente_Hist (ident_agenda, data_operacao, usuario, codigo_adv_solicitante, "
                          "codigo_adv_origem, codigo_adv_correspondente, status, SubStatus, descricao) "
                          "VALUES (:i, :d, :u, :sol, :ori, :cor, :st, 100, :txt)"),
                        {{s("i"), e.ident},
                         {s("d"), servidor},
                         {s("u"), u.login},
                         {s("sol"), valor(p.advogadoSol)},
                         {s("ori"), valor(p.advogadoOr)},
                         {s("cor"), valor(p.advogado)},
                         {s("st"), r.novoStatus},
                         {s("txt"), (aguardaAgora ? s("Prazo cumprido e aguardando confirmação para o Back Office: ")
                                                  : s("Confirmada para o Back Office: ")) +
                                        nome}});
            }
            const QString numero = QString::number(e.ident);
            // Complying also marks the deadline as read, so that is audited too, but only if it
            // was unread before. The amount carries the old status.
            if (!p.lido)
                core::GravaSegNaConexao(db, u.login, s("TAgenda"), s("Lido"), numero, p.advogado, p.pasta, Currency(p.status));
            // Only final closing is audited as "Cumprido"; waiting and returned deadlines get
            // "Info.Cumprido" with their new status as the amount.
            if (novo == 1)
                core::GravaSegNaConexao(db, u.login, s("TAgenda"), s("Cumprido"), numero, p.advogado, p.pasta, Currency(1));
            else
                core::GravaSegNaConexao(db, u.login, s("TAgenda"), s("Info.Cumprido"), numero, p.advogado, p.pasta,
                                        Currency(novo));
            t.commit();
        } catch (const ui::Abort&) {
            // An abort is passed on silently and not reported as an error.
            throw;
        } catch (const std::exception& ex) {
            // Resetting drops values such as the movement number, which belong to work that was
            // not committed.
            r = ResultadoCumprimento{};
            ui::warning(s("Erro ao cumprir o prazo !") + s("\r") + ui::exceptionText(ex));
            return r;
        }
        // Set only after the commit. Step 22 then counts a run without the confirmation dialog as
        // complied unless it dispensed; after that dialog, only confirming with sub-status 2, 3 or
        // 4 counts.
        r.gravado = true;
        // 22.
        r.cumprido = !(dialogoConfirmacaoUsado && !confirmacaoConcluida) && acao != AcaoCumprimento::Dispensar;
        return r;
    }
}

// A returned text is a refusal for the caller to show; no value means that the mark was written or
// that the deadline does not exist.
std::optional<QString> MarcaLeituraPrazo(db::Database& db, int ident, bool lido, const UsuarioPrazo& u, const QString& instalacao)
{
    const PrazoCumprimento p = lePrazo(db, ident);
    if (!p.existe) return std::nullopt;
    // The sector rule applies only to marking as read; going back to unread skips it.
    if (lido && mervotForaDoSetor(p, u, instalacao, temAcesso))
        return s("Você não tem acesso a prazos de outro setor de custo ou unidade que não seja o seu.");
    // Both the assigned lawyer and the inserter count as owners, provided the user has a lawyer
    // code at all.
    const bool dono = !u.advogado.isEmpty() && (u.advogado == p.advogado || u.advogado == p.advogadoOr);
    if (!temAcesso(u, core::access::AgendaAdministrador) && !dono)
        return lido ? s("Você não tem acesso para informar leitura/inicio de prazos de outro usuario. ")
                    : s("Você não tem acesso para voltar o prazo como Nâo Lido. ");
    db::Transaction t(db);
    // Going back to unread also clears the execution state to null, so the two columns stay in
    // step.
    ServicoPrazos(db).altera(ident, {{s("prazo_lido"), lido ? 1 : 0},
                                     {s("Ag_StatusExecucao"), lido ? QVariant(s("Em Execucao")) : QVariant()}});
    core::GravaSegNaConexao(db, u.login, s("TAgenda"), lido ? s("Lido") : s("Não Lido"), QString::number(ident), p.advogado,
                            p.pasta, Currency(p.status));
    t.commit();
    return std::nullopt;
}

} // namespace lavrix::agenda
