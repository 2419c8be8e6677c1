/*
 * Decides whether a folder row may be saved and, on the way, fills in the columns derived at save
 * time. executa walks its steps in a fixed order over the record's current and old values; a
 * refusal ends in apoio::recusa, which the code relies on not to return. Audit rows, the
 * synchronisation detach and the contract-limit mail are not carried out here but collected in
 * m_pend, which the helper methods share, for the save to handle with the row. Later steps build
 * on earlier ones: step 11 stores Codigo_Comp, and the helpers then read it from the record. The
 * screen is reached through signals on m_pasta and through its tela().
 */
#include "folders/record/verificacaogravacaopasta.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/concorrencia.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/processos.h"
#include "core/routines/texto.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/services/sincronizacaopastas.h"
#include "core/session.h"
#include "folders/data/dadospasta.h"
#include "folders/data/partespasta.h"
#include "folders/record/apoioregistropasta.h"
#include "folders/record/carimbopasta.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/pendenciasgravacaopasta.h"
#include "folders/record/tpastas.h"
#include "folders/rules/outraparte.h"
#include "folders/rules/statuspasta.h"
#include "folders/rules/textospasta.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <optional>

namespace lavrix::folders {

using ::lavrix::text::texto;
using db::DataSetState;
using db::Field;

// Columns set before a refusal keep their new values, and the next save runs every step again from
// the top, so each step has to cope with a record that an earlier attempt already adjusted. Steps
// that only refuse can trade places fairly freely; those that set columns cannot, because others
// read the result.
void VerificacaoGravacaoPasta::executa()
{
    PendenciasGravacaoPasta& pend = m_pend;
    // Starts from an empty list of pending work, otherwise the audit rows or the detach queued by
    // a refused attempt would be carried into this save.
    pend = PendenciasGravacaoPasta();
    m_pasta.estado.marcaInsercao.clear(); // left from a save that failed after the check
    db::Database db = m_pasta.database();
    const bool inserindo = m_pasta.state() == DataSetState::Insert;
    const bool editando = m_pasta.state() == DataSetState::Edit;
    const auto campo = [this](const char* n) -> Field& { return m_pasta.fieldByName(QString::fromLatin1(n)); };
    const auto valor = [this](const char* n) { return texto(m_pasta.value(QString::fromLatin1(n))); };
    // Compares values, not whether the field was touched: a value changed and then typed back
    // counts as unchanged, and the steps that depend on it are skipped.
    const auto alterado = [&](const char* n) {
        const Field& f = campo(n);
        return !db::sameValue(f.value(), f.oldValue());
    };
    // A new folder has no Codigo_Comp until step 11, so its key is put together here: Codigo "120"
    // and Numero "7" give "120-7". An edit uses the key in the record.
    const QString chave = inserindo ? valor("Codigo") + QLatin1Char('-') + valor("Numero") : valor("Codigo_Comp");

    // 1. Another user's change since the folder was read.
    QString conflitos;
    // Standing first, this stops a stale record before a later step asks a question or sets a
    // column. A true result means there is a conflict, and conflitos then holds the text to show.
    if (core::VerificaAlteracaoConcorrente(
            m_pasta, QStringLiteral("Rirod_Pastas"), QStringLiteral("Id_Pasta"), conflitos, true, false,
            QStringLiteral("Esta Pasta já foi alterada por outro usuário e a sua alteração não será gravada. Clique no "
                           "botão cancelar para recarregar as alterações."),
            m_pasta.value(QStringLiteral("id_pasta")))) {
        ui::warning(conflitos);
        apoio::recusa();
    }
    // 2. The cost sector under the user's profile rules.
    if (!core::PermitePerfilRegra(core::TipoRegraPerfil(0), valor("Setor"))) {
        ui::warning(QStringLiteral("Setor custo não permitido para o seu perfil de cliente!"));
        apoio::recusa();
    }
    // 3.
    if (inserindo) emit m_pasta.obrigatoriosPainelDestacados();
    // 4. Dates far in the future.
    const struct {
        const char* campo;
        const char* rotulo;
    } datas[] = {{"Dt_Cad", "Data ent."}, {"Dt_Saida", "Data fech."}, {"Dt_CalcArbitrado", "Cálculo v.arb."}};
    // Empty and unchanged dates are passed over, so an older folder that already carries a far
    // date can still be saved when something else is edited.
    for (const auto& d : datas) {
        const Field& f = campo(d.campo);
        if (f.isNull() || !alterado(d.campo)) continue;
        if (!core::VerificaDataPassada(QString::fromUtf8(d.rotulo), false, false, f.asDateTime(), true)) apoio::recusa();
    }
    // 5.
    if (!core::ExisteCliente(db, valor("Cliente"))) {
        ui::warning(QStringLiteral("Cadastro de cliente não encontrado no banco de dados ! "));
        emit m_pasta.abaPastaPedida(true);
        apoio::recusa();
    }
    // 6. Record-level permission and the screen's mandatory fields.
    if (!core::PodeMovimentarPasta(chave, true)) apoio::recusa();
    // On a refusal the header's painting is restored here for edits too, although step 3
    // highlights it only for a new folder.
    if (!m_pasta.tela().camposObrigatoriosPreenchidos()) {
        emit m_pasta.obrigatoriosPainelRestaurados();
        apoio::recusa();
    }
    // 7. A new folder: blocked client, key in use.
    if (inserindo) {
        if (core::ClienteBloqueado(db, valor("Cliente"))) {
            ui::warning(QStringLiteral("Cliente está bloqueado, não será possível inserir uma pasta."));
            apoio::recusa();
        }
        // True means the key is taken. This sees only keys stored by now; another user may still
        // store the same one before the row is written, a case GravarNumerada meets by numbering
        // again.
        if (ValidaCodigoComp(db, chave)) {
            ui::information(QStringLiteral("Código da pasta já está em uso, favor gerar ou informar outro código."));
            apoio::recusa();
        }
    }
    // 8. The identifier account.
    if ((inserindo || alterado("PRConta")) && !core::ContaProjetoAtiva(db, valor("Cliente"), valor("PRConta"))) {
        // Reached only for a new folder or a changed account, so a folder whose account became
        // inactive later can still be saved as long as the account is left alone.
        ui::warning(QStringLiteral("Conta identificadora inválida ou inativa. Favor verificar."));
        apoio::recusa();
    }
    // 9. The court of the current lawsuit against a changed sector (a warning).
    if (editando && m_pasta.vinculoTribunais() && alterado("Setor")) {
        // An empty court means there is nothing to compare. Whatever the outcome, this step never
        // stops the save.
        const QString tribunal = core::TribunalAtualPasta(chave);
        if (!tribunal.isEmpty() && !core::TribunalPermitidoSetor(db, valor("Setor"), tribunal))
            ui::warning(QStringLiteral("**ATENÇÃO**\nO Setor de Custo da pasta não é compatível com o Tribunal da "
                                       "distribuição atual."));
    }
    // 10. Status changes by hand.
    if (editando) {
        // A status that was null before is not audited, so filling it for the first time leaves no
        // row; only a change from one value to another does. The change that step 22 may make
        // comes later and queues its own audit row.
        const QString statusAntigo = texto(campo("Status").oldValue());
        if (!campo("Status").oldValue().isNull() && statusAntigo != valor("Status"))
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Alt_Stat_Manual"), chave, statusAntigo,
                        valor("Status"));
        const QString processoAntigo = texto(campo("StatusPrc").oldValue());
        if (!campo("StatusPrc").oldValue().isNull() && processoAntigo != valor("StatusPrc"))
            pend.audita(QStringLiteral("TPastas"), QStringLiteral("Alt_Stat_Proc"), chave, processoAntigo,
                        valor("StatusPrc"));
    }
    // 11.
    if (inserindo) m_pasta.setValue(QStringLiteral("Codigo_Comp"), chave);
    // 12.
    const QString setor = valor("Setor");
    // Blanks alone count as empty. From here on the later steps can rely on setor holding a code.
    if (setor.trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Obrigatório o preenchimento do setor de custo."));
        apoio::recusa();
    }
    const ConfiguracaoPasta cfg = dados::configuracaoPasta(db);
    // 13. An inactive sector.
    QString descricaoSetor;
    // A sector that the lookup does not find is not refused here: the question and the free field
    // are skipped and descricaoSetor stays empty.
    if (const std::optional<SetorPasta> sp = dados::setorPasta(db, setor)) {
        descricaoSetor = sp->descricao;
        if (!sp->ativo && !core::Confirma(QStringLiteral("O Setor de Custo está inativo. Deseja continuar?")))
            apoio::recusa();
        // 14. The sector's free field and its value.
        if (apoio::diferenca(DiferencaPasta::PastaCampoLivreDoSetor)) {
            // Runs on every save, not just when the sector changes, so whatever stands in that
            // column is replaced by the sector's value. An empty column name means there is no
            // column to fill.
            const QString coluna = colunaCampoLivreSetor(sp->campoLivre);
            if (!coluna.isEmpty()) m_pasta.setValue(coluna, sp->valorCampoLivre);
        }
    }
    // 15.
    if (apoio::diferenca(DiferencaPasta::PastaUnidadeObrigatoria) && cfg.obrigaUnidade &&
        valor("Unidade").trimmed().isEmpty()) {
        ui::warning(QStringLiteral("O campo unidade é obrigatório."));
        apoio::recusa();
    }
    // 16.
    if (cfg.obrigaContrato && valor("Contrato").trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Obrigatório o preenchimento do Número do Contrato."));
        apoio::recusa();
    }
    // 17. Group codes.
    if (EhCodigoGrupo(setor)) {
        ui::warning(QStringLiteral("Nao é permitido grupos no setor de custo."));
        apoio::recusa();
    }
    if (EhCodigoGrupo(valor("Tribunal"))) {
        ui::warning(QStringLiteral("Nao é permitido grupos no tribunal."));
        apoio::recusa();
    }
    if (EhCodigoGrupo(valor("Cliente"))) {
        ui::warning(QStringLiteral("Nao são permitidos grupos em cliente."));
        apoio::recusa();
    }
    // 18. A monitoring rule needs a lawsuit.
    if (!texto(m_pasta.value(QStringLiteral("Cod_Regra"))).trimmed().isEmpty()) {
        // The row of a new folder is not stored yet, so it is refused without looking for a
        // lawsuit; an existing folder is looked up by its key.
        if (inserindo || !dados::pastaTemDistribuicao(db, chave)) {
            ui::warning(QStringLiteral("Favor cadastrar uma distribuição primeiro, antes de definir uma regra para o "
                                       "Vigilo!"));
            apoio::recusa();
        }
    }
    // 19.
    if (campo("naocobra").isNull()) m_pasta.setValue(QStringLiteral("naocobra"), false);
    // 20. The client's identifier account when the client works with accounts.
    if (valor("PRConta").trimmed().isEmpty() && dados::clienteUsaContaIdent(db, valor("Cliente")) &&
        dados::clienteTemContaIdent(db, valor("Cliente"), setor)) {
        // All three conditions are needed to get here: a client that works with accounts but has
        // none for this sector may be saved without one. The installation setting changes only the
        // wording.
        ui::warning(apoio::diferenca(DiferencaPasta::PastaContaComoCaso)
                        ? QStringLiteral("É necessário preencher o caso do cliente.")
                        : QStringLiteral("É necessário preencher a conta/identificador do cliente."));
        apoio::recusa();
    }
    // 21. The other party.
    {
        // With a coded other party the text comes from the registry, so the memo is disabled
        // before verificaOutraParte fills it. In the other cases the memo is read-only or editable
        // according to UsaTabelaOutraParte, unless the installation asks for its state to be left
        // alone.
        if (cfg.outraParteObrigatoria && cfg.setorCusto && SetorOutraParteCodificado(setor, cfg.setorOutraParte)) {
            emit m_pasta.memoOutraParteAjustado(MemoOutraParte::Desabilitado);
            verificaOutraParte();
        } else if (!apoio::diferenca(DiferencaPasta::PastaMantemMemoOutraParte)) {
            emit m_pasta.memoOutraParteAjustado(apoio::parametro("UsaTabelaOutraParte")
                                                    ? MemoOutraParte::SomenteLeitura
                                                    : MemoOutraParte::Editavel);
        }
    }
    // 22. Folder and process status go together.
    if (cfg.segAltaPastas && core::acessoPermitido(core::access::PastaStatus, false)) vinculaStatus();
    // 23. An empty description made from the project type (and the client and process).
    const int descricaoAutomatica = ValorDiferenca(apoio::instalacao(), DiferencaPasta::PastaDescricaoAutomatica);
    // Zero or less turns the automatic text off, and a description already typed is never
    // replaced. Any positive setting looks up the project type; only 2 also gathers the client and
    // the process number.
    if (descricaoAutomatica > 0 && valor("Descricao").trimmed().isEmpty()) {
        const QString tipo = valor("TipoP");
        const QString descricaoTipo = tipo.isEmpty() ? QString() : dados::descricaoTipoProjeto(db, tipo);
        QString cliente, processo;
        if (descricaoAutomatica == 2) {
            // Cliente_ext has precedence; the client registry is read only when it is empty.
            cliente = valor("Cliente_ext");
            if (cliente.isEmpty()) cliente = dados::razaoCliente(db, valor("Cliente"));
            processo = core::NumeroProcessoExibido(valor("NumPrc1"), valor("NumPrc2"), valor("NumPrc3"),
                                                   valor("NumPrc4"), cfg.usaNovaDistribuicao);
        }
        m_pasta.setValue(QStringLiteral("Descricao"),
                         descricaoAutomaticaPasta(descricaoAutomatica, descricaoTipo, cliente, processo));
    }
    // 24.
    if (inserindo) {
        m_pasta.estado.marcaInsercao = QStringLiteral("Insert");
        // The mark has to be read before marcaSemNumeroLimpa is emitted below. numeroExato records
        // that the search criterion now carries this key, one of the remembered codes that must
        // follow if GravarNumerada stores a different key.
        if (m_pasta.tela().marcaSemNumero()) {
            emit m_pasta.numeroPastaExatoDefinido(chave);
            pend.numeroExato = true;
        }
    } else if (cfg.pastaVObjeto > 0 && ganchosPasta().VerificaValoresObjetos) {
        // The hook is tested before the call because it may not be set, and it is not run for a
        // new folder.
        ganchosPasta().VerificaValoresObjetos(m_pasta);
    }
    emit m_pasta.marcaSemNumeroLimpa();
    // 25. Court divisions.
    if (cfg.varaSeparada) {
        // The setting decides which side is the source: here Varas is built from the type and
        // number columns, while in the other branch type and number are derived from Varas.
        ajustaVaras();
    } else {
        for (const char* sufixo : {"", "_1", "_2", "_3", "_4"}) {
            const QString vara = texto(m_pasta.value(QStringLiteral("Varas") + QString::fromLatin1(sufixo)));
            const QString tipoCampo = QStringLiteral("cod_varas") + QString::fromLatin1(sufixo);
            const QString numeroCampo = QStringLiteral("num_varas") + QString::fromLatin1(sufixo);
            // An empty division, or one no longer registered, has no type and number.
            const int numero = vara.trimmed().isEmpty() ? -1 : core::NumeroDaVara(vara);
            // Both columns are cleared together so that no type or number of a former division
            // remains. With Varas_2 empty, numero is -1 and cod_varas_2 and num_varas_2 become
            // null; a number 0 is kept, since only negatives mean none.
            m_pasta.setValue(tipoCampo, numero < 0 ? QVariant() : core::TipoDaVara(vara));
            m_pasta.setValue(numeroCampo, numero < 0 ? QVariant() : QVariant(numero));
        }
    }
    // 26. Process numbers other folders carry.
    verificaNumerosProcesso();
    // 27. The pole, and a deadline for a defendant.
    if (inserindo && apoio::diferenca(DiferencaPasta::PastaPoloObrigatorio)) {
        if (campo("polo").isNull()) {
            ui::warning(QStringLiteral("Deve ser informado o Pólo."));
            apoio::recusa();
        }
        // The null case was refused just above, so asInt reads a real value. Declining the
        // deadline, or having no agenda service, does not stop the save.
        if (campo("polo").asInt() == 1 &&
            ui::confirm(QStringLiteral("Deseja criar um prazo para a pasta?"), QStringLiteral("Prazo/Agenda"))) {
            if (core::AgendaPrazos* agenda = core::service<core::AgendaPrazos>())
                agenda->IniciaExt(QString(), valor("Advogado"), 0, -1, QString(), 0, QStringLiteral("inserir"), chave);
            else
                ui::information(core::notAvailableMessage());
        }
    }
    // 28. A client reference another folder carries.
    const QString referencia = valor("RefCliente").trimmed();
    if (apoio::parametro("IdentClienteSequencial") && !referencia.isEmpty() && core::ExisteRefCliente(db, referencia, chave)) {
        // Answering no keeps the repeated reference and lets the save go on.
        if (ui::confirm(QStringLiteral("Número do Identificador do Cliente já existe !\nDeseja gerar um novo ?"),
                        QStringLiteral("Novo Código"), ui::PromptKind::Warning)) {
            // Numbering may be aborted. The abort is swallowed so that both outcomes leave through
            // the same refusal: either with a new reference in the record or with the old one
            // unchanged.
            try {
                m_pasta.setValue(QStringLiteral("RefCliente"), QString::number(core::NumeraIdentCliente(db)));
            } catch (const ui::Abort&) {
            }
            apoio::recusa(); // saved again by the user with the new reference
        }
    }
    // 29 runs after the row is written (aposEscrever).
    // 30. The lawyer of a synchronised folder.
    if (editando && !valor("chaveSync").trimmed().isEmpty() && alterado("Advogado")) verificaAdvogadoSincronia();
    // 31. Clean-up and stamps.
    if (valor("OutraParte").trimmed().isEmpty() && !campo("OutraParte").isNull())
        m_pasta.setValue(QStringLiteral("OutraParte"), QVariant());
    // date_update takes the time returned here instead of reading the clock a second time, so the
    // two cannot drift apart.
    const QDateTime agora = CarimbaAtualizacao(m_pasta);
    m_pasta.setValue(QStringLiteral("user_update"), core::session().userCode);
    m_pasta.setValue(QStringLiteral("date_update"), agora);
    // Has to come after step 26, which may replace NumPrc1; taken earlier, it would be derived
    // from the number before the replacement.
    m_pasta.setValue(QStringLiteral("NumPrc1_Sonumeros"), core::ApenasNumeros(valor("NumPrc1")));
    m_pasta.estado.ultimoCodigoGravado = valor("Codigo_Comp");
    if (inserindo) {
        if (m_pasta.tela().exibeUltimasInseridas()) {
            const QString lista = m_pasta.tela().ultimasInseridas();
            // The list holds quoted codes joined by commas: "'120-7'" followed by a new folder
            // 121-1 becomes "'120-7', '121-1'". An empty list starts with the quoted code alone,
            // without a comma.
            const QString cotado = QLatin1Char('\'') + valor("Codigo_Comp") + QLatin1Char('\'');
            emit m_pasta.ultimasInseridasDefinidas(lista.isEmpty() ? cotado : lista + QStringLiteral(", ") + cotado);
        } else {
            // When the screen does not show the last inserted folders, the list is emptied instead
            // of being left with older codes.
            emit m_pasta.ultimasInseridasDefinidas(QString());
        }
        // Found in step 13 and kept until here, so a new folder refused by an earlier step does
        // not change the remembered description.
        m_pasta.estado.descricaoSetorNova = descricaoSetor;
    }
    // 32. The contract's folder limit (the mail goes with the row).
    if (inserindo || alterado("Contrato")) verificaLimiteContrato();
    // 33. The report annotation.
    ajustaAnotacao();

    // Filled last, after every setValue above, so the pending work describes the row as it is
    // about to be written. The old phase is copied along with the new one while the record still
    // holds both.
    pend.inserindo = inserindo;
    pend.codigo = valor("Codigo_Comp");
    pend.cliente = valor("Cliente");
    pend.faseAlterada = alterado("FaseP");
    pend.faseAntiga = campo("FaseP").oldValue();
    pend.faseNova = campo("FaseP").value();
}

// Called only when the settings and the sector demand a coded other party. The OutraParte text is
// rebuilt from the registry on each such save, so a text typed by hand does not survive and a
// change in the registry reaches the folder at its next save.
void VerificacaoGravacaoPasta::verificaOutraParte()
{
    const QString codigo = texto(m_pasta.value(QStringLiteral("OutraParte_Tab"))).trimmed();
    if (codigo.isEmpty()) {
        emit m_pasta.codigoOutraPartePedido();
        ui::warning(QStringLiteral("É necessário preencher o Cód. Outra Parte."));
        apoio::recusa();
    }
    db::Database db = m_pasta.database();
    // The party is read from the registry by its code (the screen's check
    // reads it the same way).
    const std::optional<QHash<QString, QVariant>> q = BuscaOutraParteCadastrada(db, codigo);
    // An unknown code must end here, because the last line dereferences q without testing it
    // again.
    if (!q) {
        ui::information(QStringLiteral("Código: ") + codigo + QStringLiteral(" não cadastrado."));
        emit m_pasta.codigoOutraPartePedido();
        apoio::recusa();
    }
    m_pasta.setValue(QStringLiteral("OutraParte"), TextoOutraParteCadastrada(*q));
}

// Offers to bring one status into line with the other. The blocked and closed flags come from
// estado, not from the columns, so they must be current before the check runs; Gravar sets them
// from the current values. When there is nothing to align, or the user declines, the record stays
// as it is and the save continues.
void VerificacaoGravacaoPasta::vinculaStatus()
{
    const QString status = texto(m_pasta.value(QStringLiteral("Status")));
    const QString processo = texto(m_pasta.value(QStringLiteral("StatusPrc")));
    const std::optional<VinculoStatus> vinculo =
        vinculoStatus(m_pasta.estado.pastaBloqueada, m_pasta.estado.processoEncerrado, status, processo);
    if (!vinculo || !ui::confirm(vinculo->pergunta)) return;
    // The old value audited is the text of whichever column is about to change; both texts were
    // copied before setValue replaces one of them.
    m_pend.audita(QStringLiteral("TPastas"), vinculo->operacao, texto(m_pasta.value(QStringLiteral("Codigo_Comp"))),
                  vinculo->campo == QLatin1String("Status") ? status : processo, vinculo->valorNovo);
    m_pasta.setValue(vinculo->campo, vinculo->valorNovo);
}

// Goes through the five division slots, the plain one and _1 to _4, and writes the Varas code that
// belongs to each slot's type and number.
void VerificacaoGravacaoPasta::ajustaVaras()
{
    db::Database db = m_pasta.database();
    for (const char* sufixo : {"", "_1", "_2", "_3", "_4"}) {
        const QString s = QString::fromLatin1(sufixo);
        const QString tipo = texto(m_pasta.value(QStringLiteral("cod_varas") + s)).trimmed();
        // The type decides: without it the division is cleared even if a number is present. With
        // cod_varas_1 empty and num_varas_1 at 3, Varas_1 becomes null and the 3 stays in its
        // column.
        if (tipo.isEmpty()) {
            m_pasta.setValue(QStringLiteral("Varas") + s, QVariant());
            continue;
        }
        const QString descricao = dados::descricaoTipoVara(db, tipo);
        const QVariant numero = m_pasta.value(QStringLiteral("num_varas") + s);
        // A null number is passed on as an empty text, which keeps a division without a number
        // apart from one numbered 0.
        m_pasta.setValue(QStringLiteral("Varas") + s,
                         core::LocalizaOuCriaVara(db, tipo, descricao, numero.isNull() ? QString() : numero.toString()));
    }
}

// Works in one of two ways, depending on usaNovaDistribuicao. Both write the result of the check
// back into the record, so the number saved may differ from the one typed. The folder code is read
// from Codigo_Comp, which step 11 has filled by then for a new folder.
void VerificacaoGravacaoPasta::verificaNumerosProcesso()
{
    db::Database db = m_pasta.database();
    const QString codigo = texto(m_pasta.value(QStringLiteral("Codigo_Comp")));
    const ConfiguracaoPasta cfg = dados::configuracaoPasta(db);
    if (!cfg.usaNovaDistribuicao) {
        // NumPrc4 takes no part in this check, and empty numbers are skipped, so they stay as they
        // are.
        for (const char* n : {"NumPrc1", "NumPrc2", "NumPrc3"}) {
            const QString numero = texto(m_pasta.value(QString::fromLatin1(n)));
            if (numero.trimmed().isEmpty()) continue;
            m_pasta.setValue(QString::fromLatin1(n), core::VerificaNumerosProcessoPasta(db, codigo, numero));
        }
    } else if (m_pasta.validaProcessoRepetido() && !texto(m_pasta.value(QStringLiteral("NumPrc1"))).trimmed().isEmpty()) {
        // NumPrc1 only decides whether to check; the number checked is the one found for the
        // folder's lawsuit, and the outcome replaces NumPrc1. If none is found, NumPrc1 is left
        // untouched.
        const QString atual = core::NumeroProcessoAtualPasta(codigo);
        if (!atual.trimmed().isEmpty())
            m_pasta.setValue(QStringLiteral("NumPrc1"), core::ConfirmaProcessoRepetido(db, codigo, atual));
    }
}

// Expects an edit of a folder with a chaveSync and a changed lawyer, as step 30 ensures. The
// questions go from service to permission to confirmation, so a user without the right is never
// asked to confirm.
void VerificacaoGravacaoPasta::verificaAdvogadoSincronia()
{
    const QString novo = texto(m_pasta.value(QStringLiteral("Advogado")));
    const QString anterior = texto(m_pasta.fieldByName(QStringLiteral("Advogado")).oldValue());
    core::SincronizacaoPastas* sync = core::service<core::SincronizacaoPastas>();
    if (!sync) {
        // Without the synchronisation the folder could not be detached.
        ui::error(QStringLiteral("Não foi possível executar a alteração do advogado !"));
        apoio::recusa();
    }
    // If the service does not count either lawyer as synchronised, this is an ordinary change that
    // needs no permission or confirmation and leaves the synchronisation alone.
    if (!sync->advogadoSincronizado(novo, anterior)) return;
    if (!core::acessoPermitido(core::access::PastaAdvogadoSincronia, false)) {
        ui::warning(QStringLiteral("Usuário sem permissão para alterar o advogado de uma pasta em sincronia !"));
        apoio::recusa();
    }
    if (!ui::confirm(QStringLiteral("Este registro faz parte de uma sincronização, deseja realmente alterar o advogado "
                                    "da pasta ?\nIsso vai cancelar a sincronização da pasta !"),
                     QStringLiteral("** ATENÇÃO **"), ui::PromptKind::Warning))
        apoio::recusa();
    PendenciasGravacaoPasta& pend = m_pend;
    // Only noted here, after the last possible refusal in this method; the detach itself belongs
    // to the save. The audit row is filed under chaveSync instead of the folder code.
    pend.desvincula = true;
    pend.idPasta = m_pasta.value(QStringLiteral("id_pasta")).toInt();
    pend.advogado = novo;
    pend.audita(QStringLiteral("TSync"), QStringLiteral("Alterar"), texto(m_pasta.value(QStringLiteral("chaveSync"))), novo);
}

// Prepares the mail about a contract's folder limit; exceeding the limit does not make this method
// refuse the save. The text is composed now, from the figures read before the row is written, and
// waits in m_pend.
void VerificacaoGravacaoPasta::verificaLimiteContrato()
{
    db::Database db = m_pasta.database();
    const QString contrato = texto(m_pasta.value(QStringLiteral("Contrato"))).trimmed();
    const QString codigo = texto(m_pasta.value(QStringLiteral("Codigo_Comp")));
    const QString destinatarios = core::VerificaLimitePastasContrato(db, contrato, QStringLiteral("EmailAlerta"), codigo);
    // No recipients means no mail, so the pending fields stay empty and the limit figures are not
    // read.
    if (destinatarios.isEmpty()) return;
    const LimiteContratoPasta limite = dados::limiteContratoPasta(db, contrato, codigo);
    PendenciasGravacaoPasta& pend = m_pend;
    pend.codigoConfig = limite.codigoConfig;
    pend.destinatarios = destinatarios;
    pend.identificacao = texto(m_pasta.value(QStringLiteral("Codigo"))) + QLatin1Char('-') + texto(m_pasta.value(QStringLiteral("Numero")));
    pend.mensagem = mensagemLimiteContrato(BuscaNomeCliente(texto(m_pasta.value(QStringLiteral("Cliente")))), contrato,
                                           pend.identificacao, limite.limite, limite.cadastradas);
}

// Does nothing while the annotation equals its old value, so an unrelated edit neither rebuilds
// the HTML copy nor adds an audit row.
void VerificacaoGravacaoPasta::ajustaAnotacao()
{
    const Field& f = m_pasta.fieldByName(QStringLiteral("Anotacao_relatorio"));
    if (db::sameValue(f.value(), f.oldValue())) return;
    // The HTML copy is kept only where the web portal is in use, and is derived from the plain
    // text, which remains the source.
    if (m_pasta.usaPortalWeb())
        m_pasta.setValue(QStringLiteral("AnotacaoRelatorioHtml"), anotacaoEmHtml(texto(f.value())));
    // A new folder gets no audit row for its annotation. For an edit the row carries a fixed text,
    // not the annotation's content.
    if (m_pasta.state() == DataSetState::Edit)
        m_pend.audita(QStringLiteral("TPastas"), QStringLiteral("Alterar"),
                      texto(m_pasta.value(QStringLiteral("Codigo_Comp"))), QStringLiteral("Anotação Relatório"),
                      QStringLiteral("Conteúdo alt."));
}

} // namespace lavrix::folders
