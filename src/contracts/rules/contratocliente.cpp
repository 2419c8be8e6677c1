/*
 * Holds the rules for client contract instruments: default values, deadlines, status actions,
 * history and saving. The context is read once from session and settings and then passed to the
 * functions that need it. A status action is applied to the record in memory by aplicaAcao and
 * stored by gravaInstrumento, which also creates the follow-up deadlines in the same transaction.
 * Status definitions have their own check and save at the end.
 */
#include "contracts/rules/contratocliente.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/services/insercaoprazos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"

#include <QTime>
#include <stdexcept>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace contratocliente_regras {

const QTime dezoitoHoras(18, 0);

// A contract registered at 18:00 or later counts from the next working day: a term of 3 becomes 4
// steps at 18:00 and stays 3 at 17:59. An invalid registration date adds nothing.
int passosComCadastro(int prazo, const QDateTime& cadastro)
{
    return prazo + (cadastro.isValid() && cadastro.time() >= dezoitoHoras ? 1 : 0);
}

// A setting may hold a list or plain text; both come out as one comma-separated text, which the
// caller splits again.
QString lista(const QVariant& v)
{
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
}

// Each stored column of an amendment with its caption and how it reads.
struct CampoAditivo {
    // The caption goes into the history line. The function gives the column as text, so old and
    // new records compare the same way whatever the column's type.
    const char* rotulo;
    QString (*valor)(const InstrumentoCliente&);
};

// Stops at minutes, so two times that differ only in seconds count as unchanged in an amendment.
QString dataTexto(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy hh:mm")) : QString(); }
QString numero(const std::optional<int>& v) { return v ? QString::number(*v) : QString(); }

// A column missing from this table can change in an amendment without being named in the history.
// Optional numbers read as empty when unset, which keeps "not set" distinct from 0.
const CampoAditivo camposAditivo[] = {
    {"Cliente", [](const InstrumentoCliente& r) { return r.cliente; }},
    {"Outra parte", [](const InstrumentoCliente& r) { return r.outraParte; }},
    {"Chegada no escritório", [](const InstrumentoCliente& r) { return dataTexto(r.dtEntrada); }},
    {"Solicitante", [](const InstrumentoCliente& r) { return r.solicitante; }},
    {"Instrumento", [](const InstrumentoCliente& r) { return QString::number(r.instrumento); }},
    {"Prazo", [](const InstrumentoCliente& r) { return numero(r.diasPrevisao); }},
    {"Previsão", [](const InstrumentoCliente& r) { return dataTexto(r.dtPrevisao); }},
    {"Responsável", [](const InstrumentoCliente& r) { return r.responsavel; }},
    {"Urgente", [](const InstrumentoCliente& r) { return r.urgente ? s("S") : s("N"); }},
    {"Observação", [](const InstrumentoCliente& r) { return r.obs; }},
    {"Tipo de Demanda", [](const InstrumentoCliente& r) { return r.tipoDemanda; }},
    {"Área Responsável", [](const InstrumentoCliente& r) { return r.areaResponsavel; }},
    {"Conta Identificadora", [](const InstrumentoCliente& r) { return r.conta; }},
    {"Pasta", [](const InstrumentoCliente& r) { return r.codigoComp; }},
    {"Fornecedor", [](const InstrumentoCliente& r) { return r.fornecedor; }},
    {"Contratado/Contratante", [](const InstrumentoCliente& r) { return numero(r.tipoContrato); }},
    {"Número contrato físico", [](const InstrumentoCliente& r) { return r.numeroContratoFisico; }},
    {"Objeto", [](const InstrumentoCliente& r) { return r.descObjeto; }},
    {"Custo/Faturamento", [](const InstrumentoCliente& r) { return numero(r.tipoCusto); }},
    {"Valor", [](const InstrumentoCliente& r) { return r.valorCusto ? r.valorCusto->toString() : QString(); }},
    {"Reajuste", [](const InstrumentoCliente& r) { return r.moedaReajuste; }},
    {"Periodicidade", [](const InstrumentoCliente& r) { return dataTexto(r.periodicidadeReajuste); }},
    {"Rescisão", [](const InstrumentoCliente& r) { return r.tipoRecisao + r.descRecisao; }},
    {"Penalidades", [](const InstrumentoCliente& r) { return r.descPenalidade; }},
    {"Garantia", [](const InstrumentoCliente& r) { return r.tipoGarantia; }},
    {"Porcentagem", [](const InstrumentoCliente& r) { return r.porcentagem; }},
    {"Vigência", [](const InstrumentoCliente& r) { return r.vigencia; }},
    {"Prazo/Aviso (dias)", [](const InstrumentoCliente& r) { return numero(r.avisoDias); }},
};

} // namespace contratocliente_regras



// The configured names are trimmed and case is ignored, so a list typed as "ana, Rui" matches the
// user RUI.
bool ContextoContratoCliente::ehControlador() const
{
    for (const QString& c : controladores)
        if (c.trimmed().compare(usuario, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool ContextoContratoCliente::perfilOrvane() const { return perfil == s("Orvane"); }

ContextoContratoCliente contextoContratoCliente()
{
    ContextoContratoCliente c;
    c.usuario = core::session().userCode;
    c.advogadoUsuario = core::session().lawyerCode;
    core::TDatam_Ger& dm = core::datamGer();
    c.perfil = dm.instalacao();
    c.coordenadorPadrao = core::InstallationSettings::value(s("CoordenadorPadraoContratoCliente")).toString();
    c.controladores = contratocliente_regras::lista(core::InstallationSettings::value(s("ControladoresContratoCliente")))
                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
    c.vinculoSetorInstrumento = dm.LeParametroLogico(s("VinculoEntreSetoreInstrumento"));
    c.novosCampos = dm.LeParametroLogico(s("ControleContratoNovosCampos"));
    c.codMovAviso = dm.LeParametroTexto(s("CodMovContratoClienteAviso"));
    return c;
}

// Drops the time of day and ignores the registration hour, so it can be a working day earlier than
// previsaoComCadastro for a contract registered in the evening.
QDateTime previsaoNaTela(const core::Calendario& cal, const QDateTime& entrada, int prazo)
{
    if (!entrada.isValid()) return {};
    return QDateTime(cal.SomaDiasUteis(entrada, prazo).date(), QTime(0, 0));
}

// An invalid arrival gives an invalid forecast. With manterHora the time from SomaDiasUteis is
// kept; without it the result is midnight of that day.
QDateTime previsaoComCadastro(const core::Calendario& cal, const QDateTime& entrada, int prazo,
                              const QDateTime& cadastro, bool manterHora)
{
    if (!entrada.isValid()) return {};
    const QDateTime d = cal.SomaDiasUteis(entrada, contratocliente_regras::passosComCadastro(prazo, cadastro));
    return manterHora ? d : QDateTime(d.date(), QTime(0, 0));
}

QString situacaoContratoCliente(const std::optional<int>& posicao, const QDateTime& previsao, const QDate& hoje)
{
    if (!posicao) return {};
    const int p = *posicao;
    // Tested before the switch, so lateness hides the normal text of an open contract. A forecast
    // for today is not late yet; one for yesterday is.
    if (p < PosicaoFinalizado && previsao.isValid() && previsao.date() < hoje) return s("Atrasado");
    switch (p) {
    case 0:
    case 1:
    case 2: return s("A fazer");
    case 3:
    case 4: return s("Em Análise");
    case 5: return s("Finalizado");
    case 6: return s("Cancelado");
    default: return {};
    }
}

// The position indexes the table directly, so the bounds check must match its seven entries.
// Position 7, which verificaStatus accepts, has no phase and gives an empty text.
QString faseContratoCliente(const std::optional<int>& posicao)
{
    static const char* const fases[] = {"Nenhuma",           "Advogado Escolhido", "Coordenador Escolhido",
                                        "Inicio da Análise", "Correção",           "Finalizado e enviado",
                                        "Cancelado"};
    if (!posicao || *posicao < 0 || *posicao > 6) return {};
    return s(fases[*posicao]);
}

QString meioDevolucaoContratoCliente(const std::optional<int>& meio)
{
    if (!meio) return {};
    if (*meio == 0) return s("e-mail");
    if (*meio == 1) return s("visado");
    return {};
}

QString momentoHistorico(const QDateTime& agora) { return agora.toString(s("dd/MM/yyyy hh:mm:ss")); }

// Adds a line break only when the text lacks one at its end, so entries neither run together nor
// leave blank lines.
void acrescentaHistorico(InstrumentoCliente& r, const QString& linha)
{
    if (!r.historico.isEmpty() && !r.historico.endsWith(QLatin1Char('\n'))) r.historico += QLatin1Char('\n');
    r.historico += s("* ") + linha;
}

// Fills a record in memory and stores nothing. Arrival and registration get the same moment.
InstrumentoCliente novoInstrumentoCliente(db::Database& db, const ContextoContratoCliente& ctx, const QDateTime& agora)
{
    InstrumentoCliente r;
    // When types and statuses are linked, the first status depends on the type, which is not
    // chosen yet, so status keeps its default; statusDoTipo finds it by type.
    if (!ctx.vinculoSetorInstrumento) r.status = dados::primeiroStatus(db).value_or(1);
    r.coordenador = ctx.perfilOrvane() ? ctx.coordenadorPadrao : ctx.advogadoUsuario;
    r.urgente = false;
    r.historico = s("* Contrato criado por ") + ctx.usuario + s(" em ") + momentoHistorico(agora);
    r.dtEntrada = agora;
    r.dtCadastro = agora;
    return r;
}

int statusDoTipo(db::Database& db, int instrumento) { return dados::primeiroStatus(db, instrumento).value_or(0); }

// A status with no access rows is open to everyone. Once one such row exists, only the listed
// users may act; notice rows do not count as access.
bool podeAgir(const QList<PessoaStatus>& pessoas, const QString& usuario)
{
    bool algumAcesso = false;
    for (const PessoaStatus& p : pessoas) {
        if (p.tipo != PessoaAcesso) continue;
        algumAcesso = true;
        if (p.pessoa.compare(usuario, Qt::CaseInsensitive) == 0) return true;
    }
    return !algumAcesso;
}

// Profiles other than Orvane may always insert. For Orvane the user needs an access row on at
// least one status whose Finaliza is 7.
bool podeInserirInstrumento(db::Database& db, const ContextoContratoCliente& ctx)
{
    if (!ctx.perfilOrvane()) return true;
    return db
               .scalar(s("SELECT COUNT(*) FROM Rirod_contrato_cliente_Sta_pessoas P "
                         "JOIN Rirod_contrato_cliente_status S ON S.ID_F = P.F_ID "
                         "WHERE S.Finaliza = 7 AND P.Tipo = 0 AND P.Pessoa = :u"),
                       {{s("u"), ctx.usuario}})
               .toInt() > 0;
}

QList<StatusContratoCliente> acoesDoStatus(const StatusContratoCliente& atual, const QList<StatusContratoCliente>& todos)
{
    QList<StatusContratoCliente> l;
    for (const QString& parte : atual.mostra.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = parte.trimmed().toInt(&ok);
        if (!ok) continue;
        for (const StatusContratoCliente& st : todos)
            if (st.id == id) l << st;
    }
    return l;
}

// Changes the record only; gravaInstrumento must follow with its acao set, or the save would add
// an "editado" line and create no status deadlines.
void aplicaAcao(InstrumentoCliente& r, const StatusContratoCliente& acao, const EscolhasAcao& escolhas,
                const ContextoContratoCliente& ctx, const QDateTime& agora)
{
    if (ctx.novosCampos) r.obsAcao = acao.mostraInfoAd ? escolhas.obsAcao : QString();
    // Zero means the action leaves the contract in its current status.
    if (acao.vaiPara != 0) r.status = acao.vaiPara;
    acrescentaHistorico(r, s("Status alterado para ") + acao.descricao + s(" por ") + ctx.usuario + s(" em ") +
                               momentoHistorico(agora));
    // Set before the two tests below, which read the new position. An action without finaliza puts
    // the contract back at 0.
    r.posicAtual = acao.finaliza.value_or(0);
    r.menssagemAtual = acao.menssagem;
    // An empty choice keeps the lawyer already on the record.
    if (r.posicAtual == PosicaoInsereAdvogado && !escolhas.advogado.isEmpty()) r.advogado = escolhas.advogado;
    if (r.posicAtual == PosicaoFinalizado) {
        r.dtDevolucao = agora;
        r.meioDevolucao = escolhas.meio;
    }
}

// Reports the first gap only, in the order client, arrival, person responsible. Text made of
// spaces counts as empty.
std::optional<CampoObrigatorioContrato> campoObrigatorioVazioContrato(const InstrumentoCliente& r)
{
    if (r.cliente.trimmed().isEmpty()) return CampoObrigatorioContrato::Cliente;
    if (!r.dtEntrada.isValid()) return CampoObrigatorioContrato::Chegada;
    if (r.responsavel.trimmed().isEmpty()) return CampoObrigatorioContrato::Responsavel;
    return std::nullopt;
}

QString campoObrigatorioContratoCliente(const InstrumentoCliente& r)
{
    // Indexed by the value of CampoObrigatorioContrato, so the captions must keep that enum's
    // order.
    static const char* const rotulos[] = {"Cliente", "Chegada no escritório", "Responsável"};
    const auto falta = campoObrigatorioVazioContrato(r);
    if (!falta) return {};
    return s("O campo ") + s(rotulos[int(*falta)]) + s(" é obrigatório. Favor verificar.");
}

// Creates the deadlines of the record's current status and answers how many. It needs a stored
// record, because the ident forms the "CONT:" folder and the note. A status that is not found
// creates none.
int geraPrazosStatus(db::Database& db, const InstrumentoCliente& r, const ContextoContratoCliente& ctx,
                     const QDateTime& agora)
{
    const auto st = dados::leStatusContratoCliente(db, r.status);
    if (!st) return 0;
    core::NovoPrazo p;
    p.pasta = s("CONT:") + QString::number(r.ident);
    p.advogadoOr = ctx.advogadoUsuario;
    p.data = agora;
    // These are calendar days, not working days: a status term of 3 on 10/05 falls on 13/05 with 3
    // days' notice. Without a term the deadline is the current moment.
    if (st->prazo != 0) {
        p.dataPrazo = agora.addDays(st->prazo);
        p.avisoDias = st->prazo;
    } else {
        p.dataPrazo = agora;
        p.avisoDias = 0;
    }
    p.obs = s("Prazo automático gerado por ") + ctx.usuario +
            s(". Verificar contratos de clientes: contrato nº ") + QString::number(r.ident) + QLatin1Char('\r') +
            st->descricao;
    int feitos = 0;
    bool avisaResponsavel = false;
    for (const PessoaStatus& pessoa : dados::pessoasStatus(db, st->id)) {
        if (pessoa.tipo == PessoaAviso) {
            // Works on a copy, so one person's lawyer code does not carry over into the shared
            // template, used again below for the person responsible.
            core::NovoPrazo umPrazo = p;
            umPrazo.advogado = dados::advogadoDoUsuario(db, pessoa.pessoa);
            core::insereNovoPrazo(db, umPrazo);
            ++feitos;
        } else if (pessoa.tipo == PessoaAvisoResponsavel &&
                   pessoa.pessoa.compare(ctx.usuario, Qt::CaseInsensitive) == 0) {
            // Only remembered here, so the person responsible gets a single deadline even if the
            // user is listed more than once.
            avisaResponsavel = true;
        }
    }
    if (avisaResponsavel) {
        p.advogado = r.responsavel;
        core::insereNovoPrazo(db, p);
        ++feitos;
    }
    return feitos;
}

// Takes its argument by value, so the caller's record stays as it was; the saved one comes back in
// registro. A missing required field returns its message before anything is written.
ResultadoGravacaoInstrumento gravaInstrumento(db::Database& db, const ContextoContratoCliente& ctx,
                                              const core::Calendario& cal, GravacaoInstrumento g)
{
    ResultadoGravacaoInstrumento res;
    InstrumentoCliente& r = g.registro;
    res.mensagem = campoObrigatorioContratoCliente(r);
    if (!res.mensagem.isEmpty()) return res;
    const QDateTime agora = cal.agora();
    // Kept in a variable because the insert fills in ident, after which the record would no longer
    // look new.
    const bool novo = r.ident == 0;
    if (!novo && !g.acao) {
        // An amendment is compared with the record as it was read; without that copy the save is
        // noted as a plain edit. Actions are left out because aplicaAcao has already written their
        // line.
        if (g.aditivo && ctx.novosCampos && g.lido) {
            QString linha = s("Alterações realizadas devido ao Aditivo Contratual:  ");
            for (const contratocliente_regras::CampoAditivo& c : contratocliente_regras::camposAditivo)
                if (c.valor(r) != c.valor(*g.lido)) linha += s(c.rotulo) + s(" - ");
            acrescentaHistorico(r, linha + s(" por ") + ctx.usuario + s(" em ") + momentoHistorico(agora));
        } else {
            acrescentaHistorico(r, s("Contrato editado por ") + ctx.usuario + s(" em ") + momentoHistorico(agora));
        }
    }
    if (ctx.perfilOrvane()) r.coordenador = ctx.coordenadorPadrao;
    // Recalculated for users who are not controllers, replacing the forecast in the record. A
    // controller's own date stands, as does one with no term or a term of 0.
    if (!ctx.ehControlador() && r.diasPrevisao && *r.diasPrevisao != 0)
        r.dtPrevisao = previsaoComCadastro(cal, r.dtEntrada, *r.diasPrevisao, r.dtCadastro, true);
    try {
        db::Transaction t(db);
        if (novo)
            r.ident = dados::insereInstrumentoCliente(db, r);
        else
            dados::atualizaInstrumentoCliente(db, r);
        // Creates a reminder only when the adjustment date is new or differs from the one read, so
        // saving again with the same date adds no second one.
        if (ctx.novosCampos && r.periodicidadeReajuste.isValid() &&
            (!g.lido || g.lido->periodicidadeReajuste != r.periodicidadeReajuste)) {
            core::NovoPrazo p;
            p.pasta = r.codigoComp;
            p.advogado = r.responsavel;
            p.advogadoOr = r.responsavel;
            p.data = agora;
            p.dataPrazo = r.periodicidadeReajuste;
            p.obs = s("Prazo automático referente a reajuste contratual.");
            p.avisoDias = r.avisoDias.value_or(0);
            p.codMov = ctx.codMovAviso;
            core::insereNovoPrazo(db, p);
        }
        // Comes after the insert because the deadlines carry the contract's number. A plain edit
        // creates none.
        if (novo || g.acao) geraPrazosStatus(db, r, ctx, agora);
        // Absent sectors leave the stored rows alone; a list that is present replaces them, even
        // when empty.
        if (ctx.novosCampos && g.setores) dados::substituiSetoresInstrumento(db, r.ident, *g.setores);
        t.commit();
    } catch (const std::exception& e) {
        // The ident handed out inside the failed transaction belongs to no stored row, so the
        // record goes back to being new.
        if (novo) r.ident = 0;
        res.mensagem = QString::fromUtf8(e.what());
        return res;
    }
    res.gravado = true;
    res.ident = r.ident;
    res.registro = r;
    return res;
}

// Answers the first failure, or nothing when the status may be saved. Finaliza must be set and lie
// from 0 to 7.
std::optional<FalhaStatus> verificaStatus(db::Database& db, const StatusContratoCliente& st)
{
    if (st.descricao.trimmed().isEmpty()) return FalhaStatus{s("Favor preencher o campo Descrição."), ui::PromptKind::Warning};
    if (!st.finaliza || *st.finaliza < 0 || *st.finaliza > 7)
        return FalhaStatus{s("Favor preencher informar a situação que esta ação coloca o contrato ."),
                           ui::PromptKind::Warning};
    if (st.instrumento > 0) {
        const auto tipo = dados::leTipoInstrumento(db, st.instrumento);
        // The status's own id is passed so that its stored term is not counted beside the new one.
        // With a limit of 10 and 7 in the others, a term of 3 passes and 4 is refused. An
        // instrument type that is not found sets no limit.
        const int soma = dados::somaPrazosOutrosStatus(db, st.instrumento, st.id) + st.prazo;
        if (tipo && soma > tipo->diasPrevisao)
            return FalhaStatus{s("A quantidade de Horas lançadas nos status ultrapassou o limite de horas do Instrumento"),
                               ui::PromptKind::Error};
    }
    return std::nullopt;
}

// Answers 0 and writes nothing when the check fails. A given falha is overwritten on success too,
// so an earlier failure does not linger there.
int gravaStatusVerificado(db::Database& db, const StatusContratoCliente& st, std::optional<FalhaStatus>* falha)
{
    auto f = verificaStatus(db, st);
    if (falha) *falha = f;
    if (f) return 0;
    return dados::gravaStatusContratoCliente(db, st);
}

} // namespace lavrix::contracts
