/*
 * Checks an entry before it is saved and then writes it with its audit trail.
 * VerificaGravacaoPrazo has to run first, because it also completes the RegistroPrazo that
 * GravaPrazo writes: the change stamp, the sub-status and other values are set there. Both rely on
 * the record's set of defined columns, which limits what is written, and on the copy of the
 * deadline as read, against which changes are measured. The checks run in a fixed order and stop
 * at the first failure, returning its step number and message.
 */
#include "agenda/rules/gravacaoprazo.h"

#include "agenda/data/prazostore.h"
#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/servicosprazo.h"
#include "core/audit/audit.h"
#include "core/audit/fieldaudit.h"
#include "core/money/faturamento.h"
#include "core/routines/datas.h"
#include "core/routines/verificaregistros.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

FalhaGravacao falha(int passo, const QString& mensagem, ui::PromptKind tipo = ui::PromptKind::Warning)
{
    FalhaGravacao f;
    f.passo = passo;
    f.mensagem = mensagem;
    f.tipo = tipo;
    return f;
}

// One form of a stored value for comparisons across engines: dates as
// "yyyy-MM-dd hh:mm:ss", whole numbers without decimals, null as empty.
QString normaliza(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    // The same value may arrive as a date, a number or a text, so the types are brought to one
    // text form: a QDate of 1 March 2024 and the text "2024-03-01T00:00:00.000" both become
    // "2024-03-01 00:00:00".
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().toString(s("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0)).toString(s("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? s("1") : s("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    }
    default:
        break;
    }
    const QString t = v.toString();
    for (const char* formato : {"yyyy-MM-ddThh:mm:ss.zzz", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, s(formato));
        if (d.isValid()) return d.toString(s("yyyy-MM-dd hh:mm:ss"));
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    // Text with an exponent stays as it is, so a code such as "1E3" does not turn into 1000;
    // "12.0" becomes "12".
    if (ok && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive) && d == qint64(d)) return QString::number(qint64(d));
    return t;
}

// Blanks count as empty, but a number 0 does not, so a 0 set on a new entry counts as a change.
bool vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// A date of the entry for the date checks: none when empty.
QVariant dataVerificada(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

QVariant RegistroPrazo::valor(const QString& coluna) const
{
    const QVariant v = ValorColunaPrazo(valores, coluna);
    // A column that was not set yields an invalid value even though the struct holds a default for
    // it.
    return v.isValid() && definidos.contains(NomeColunaPrazo(coluna)) ? v : QVariant();
}

QVariant RegistroPrazo::anterior(const QString& coluna) const { return comoLido ? ValorColunaPrazo(*comoLido, coluna) : QVariant(); }

void RegistroPrazo::defineColuna(const QString& coluna, const QVariant& v)
{
    // The name that comes back, not the one passed in, goes into the set; when it is empty,
    // nothing is marked.
    if (const QString nome = DefineColunaPrazo(valores, coluna, v); !nome.isEmpty()) definidos.insert(nome);
}

QVariantMap RegistroPrazo::colunas() const { return ValoresColunasPrazo(valores, ColunasPrazo(), definidos); }

void RegistroPrazo::leTodo(const Prazo& p)
{
    valores = p;
    const QStringList& todas = ColunasPrazo();
    definidos = QSet<QString>(todas.begin(), todas.end());
}

bool RegistroPrazo::mudou(const QString& coluna) const
{
    // A new entry has nothing to compare with, so a filled column is a change. On an edit both
    // sides are normalised first, so a mere difference of type is not one.
    if (inserindo) return !vazio(valor(coluna));
    return normaliza(valor(coluna)) != normaliza(anterior(coluna));
}

QString AlteracaoConcorrentePrazo(db::Database& db, const RegistroPrazo& r)
{
    if (r.inserindo || r.ident <= 0 || !r.comoLido) return {};
    const std::optional<Prazo> atual = PrazoStore(db).le(r.ident);
    if (!atual) return {};
    QStringList mudadas;
    // Compares the row as it is now with the one first read, not with the user's edits, so that
    // just the changes stored in the meantime count.
    for (const QString& coluna : ColunasAlteradasPrazo(*r.comoLido, *atual)) {
        if (!CarimboPrazo(coluna)) mudadas << RotuloCampoPrazo(coluna);
    }
    if (mudadas.isEmpty()) return {};
    QString texto = s("Este Prazo já foi alterado por outro usuário e a sua alteração não será gravada. Clique no botão "
                      "cancelar e realize nova pesquisa para recarregar as alterações.");
    for (const QString& c : mudadas) texto += s("\rCampo alterado: ") + c;
    return texto;
}

std::optional<FalhaGravacao> VerificaGravacaoPrazo(db::Database& db, RegistroPrazo& r, const UsuarioPrazo& usuario,
                                                   const OpcoesGravacao& o)
{
    // Without an access function the user holds no code, so a check that needs one refuses.
    const auto temAcesso = [&](const QString& codigo) { return usuario.acesso && usuario.acesso(codigo); };
    const bool editando = !r.inserindo;
    // 2. Concurrent change.
    if (editando) {
        const QString texto = AlteracaoConcorrentePrazo(db, r);
        if (!texto.isEmpty()) return falha(2, texto);
    }
    // 3. An inactive movement code of the panel's list.
    const QString codMov = r.valores.codMov;
    if (!codMov.isEmpty() && r.mudou(&Prazo::codMov) && o.statusCodMovs.contains(codMov)) {
        const QString status = o.statusCodMovs.value(codMov);
        if (status != QLatin1String("Ativo") && status != QLatin1String("A"))
            return falha(3, s("Não é possível gravar um prazo com Tipo de serviço/Movimentação diferente de ativa."));
    }
    // 4. Restricted date change.
    if (editando && (r.mudou(&Prazo::dataPrazo) || r.mudou(&Prazo::prazoFatal))) {
        // The restriction belongs to the movement code the entry has now; NivelAcessoDataPrazo is
        // the access code that lifts it, and a code without a row restricts nothing.
        db::Query q = db.select(s("SELECT RestricaoDataPrazo, NivelAcessoDataPrazo FROM Rirod_CodMov WHERE Codigo = :c"),
                                {{s("c"), codMov}});
        if (q.next() && q.value(0).toInt() != 0 && !temAcesso(q.value(1).toString()))
            return falha(4, s("Você não possui permissão para alterar a data deste prazo ou o prazo fatal."));
    }
    // 5. Copy lawyers of a new entry.
    if (r.inserindo && !ExisteCopiaPrazo(db, o.chaveCopia, o.obrigarCopia) &&
        (!o.serie.repetir || o.serie.primeiro || o.serie.copiasACadaPrazo)) {
        // A series whose copies are chosen once gets here for its first entry; with
        // copiasACadaPrazo each entry is checked. A single entry is refused and the copy dialog
        // follows, while inside a series the notice goes out by signal and the checks continue.
        const QString texto = s("Favor adicionar os advogados em cópia no prazo");
        if (!o.serie.repetir) {
            FalhaGravacao f = falha(5, texto);
            f.abreCopias = true;
            return f;
        }
        if (o.avisos) emit o.avisos->copiasPedidas(texto, o.chaveCopia);
    }
    // 6. Past and future dates.
    if (!o.serie.repetir) {
        for (QDateTime Prazo::*membro : {&Prazo::data, &Prazo::dataPrazo, &Prazo::prazoFatal}) {
            core::CampoData campo;
            campo.rotulo = RotuloCampoPrazo(ColunaPrazo(membro));
            campo.valor = dataVerificada(r.valores.*membro);
            campo.valorAntigo = r.comoLido ? dataVerificada(*r.comoLido.*membro) : QVariant();
            campo.inserindo = r.inserindo;
            if (!core::VerificaDataPassadaCampo(campo, true, true, true)) return falha(6, {});
        }
    }
    // 7. Only the user's cost sector and unit.
    if (TemAjusteAgenda(o.instalacao, DiferencaAgenda::SomenteSetorUnidade) && editando && !temAcesso(s("P7")) && !usuario.novaRegraPrazos) {
        // The sector is that of the folder, read from the database, while the unit is the entry's
        // own; both must match the user's.
        const QString setor =
            db.scalar(s("SELECT Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), r.valores.pasta}}).toString();
        if (setor != usuario.setor || r.valores.unidade != usuario.unidade)
            return falha(7, s("Você não tem acesso para alterar prazos de outro setor de custo ou unidade que não seja o seu."),
                         ui::PromptKind::Error);
    }
    // 8. Mandatory fields.
    if (!o.faltasFormulario.isEmpty()) {
        FalhaGravacao f = falha(8, o.faltasFormulario, ui::PromptKind::Error);
        f.formulario = true;
        return f;
    }
    // The missing captions are gathered rather than refused one by one, so a single message names
    // them all.
    QStringList faltam;
    const auto falta = [&](const auto membro, bool vazioNoRegistro) {
        if (vazioNoRegistro) faltam << RotuloCampoPrazo(ColunaPrazo(membro));
    };
    falta(&Prazo::data, !r.valores.data.isValid());
    falta(&Prazo::advogadoOr, r.valores.advogadoOr.trimmed().isEmpty());
    falta(&Prazo::advogado, r.valores.advogado.trimmed().isEmpty());
    falta(&Prazo::codMov, r.valores.codMov.trimmed().isEmpty());
    falta(&Prazo::dataPrazo, !r.valores.dataPrazo.isValid());
    if (!faltam.isEmpty())
        return falha(8, s("Os campos obrigatórios abaixo não foram preenchidos para gravar Prazos:\r") + faltam.join(s("\r")));
    // 9 and 10. Active lawyers.
    if (!TemAjusteAgenda(o.instalacao, DiferencaAgenda::SemChecarAdvogadoAtivo)) {
        // On an edit a lawyer is checked when the field was changed, so an entry whose lawyer has
        // since become inactive can still be saved. The step is 9 for a new entry and 10 for an
        // edit.
        if ((r.inserindo || r.mudou(&Prazo::advogadoOr)) &&
            core::StatusAdvogado(db, r.valores.advogadoOr) != QLatin1String("Ativo"))
            return falha(r.inserindo ? 9 : 10,
                         s("O advogado \"Inserido Por\" não está com o status Ativo. Não é possível Gravar este Agendamento."),
                         ui::PromptKind::Error);
        if ((r.inserindo || r.mudou(&Prazo::advogado)) && core::StatusAdvogado(db, r.valores.advogado) != QLatin1String("Ativo"))
            return falha(r.inserindo ? 9 : 10,
                         s("O advogado \"Prazo Para\" não está com o status Ativo. Não é possível Gravar este Agendamento."),
                         ui::PromptKind::Error);
    }
    // 11.
    if (!r.definido(&Prazo::confirmarCumprimento)) r.define(&Prazo::confirmarCumprimento, 0);
    // 12. A non-working day asks.
    if (!o.serie.repetir) {
        // Declining ends the save with an empty message, since the user has just answered the
        // question.
        const QDateTime& prazo = r.valores.dataPrazo;
        if (prazo.isValid() && !core::DiaUtil(prazo.date()) &&
            !ui::confirm(s("O prazo não é um dia útil, confirma o prazo neste dia ? ")))
            return falha(12, {}, ui::PromptKind::Confirmation);
    }
    // 13. The folder's remaining hour budget goes into the observation.
    if (o.budgetHoras) {
        // Added after the last check that can refuse, so an abandoned save does not leave the note
        // in the observation.
        const QString nota = core::SaldoBudgetHoras(r.valores.pasta);
        r.define(&Prazo::obs, r.valores.obs + s("\r") + nota);
    }
    // 15 and 16.
    r.define(&Prazo::usuarioAlteracao, usuario.login);
    r.define(&Prazo::momentoAlteracao, QDateTime::currentDateTime());
    if (r.valores.cliente.trimmed().isEmpty()) r.define(&Prazo::cliente, QString());
    // 17. The deadline sub-status follows a changed status.
    if (editando && r.mudou(&Prazo::status)) {
        // Indexed by status: 0 gives 1, 1 gives 3 and 2 gives 4. A status outside 0 to 2 leaves
        // the sub-status as it is, and an empty one counts as 0.
        static const int subStatus[] = {1, 3, 4};
        const int status = r.valores.status.value_or(0);
        if (status >= 0 && status <= 2) r.define(&Prazo::subStatusPrazo, subStatus[status]);
    }
    return std::nullopt;
}

ResultadoGravacao GravaPrazo(db::Database& db, const RegistroPrazo& r, const UsuarioPrazo& usuario,
                             const OpcoesGravacao& o)
{
    db::Transaction t(db);
    ResultadoGravacao res;
    res.chaveCopia = o.chaveCopia;
    const QStringList& colunas = r.inserindo ? ColunasInsercaoPrazo() : ColunasAlteracaoPrazo();
    // Limited to the columns that were set, so the values of the others are not passed on to the
    // insert or the update.
    const QVariantMap valores = ValoresColunasPrazo(r.valores, colunas, r.definidos);
    ServicoPrazos servico(db);
    if (r.inserindo) {
        // The insert comes before the audit because the audit rows carry the number it returns.
        res.ident = servico.insere(valores);
    } else {
        res.ident = r.ident;
        servico.altera(r.ident, valores);
    }
    const QString numero = QString::number(res.ident);
    // Field audit, with the number the entry has now.
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        const QString& c = it.key();
        // Skips the stamps of the change and unchanged values. The record still holds the old
        // values after the row has been written, so the comparison works here too.
        if (CarimboPrazo(c) || !r.mudou(c)) continue;
        core::GravaSeg(s("TAgenda-") + numero, s("Alteração"), RotuloCampoPrazo(c),
                       core::VariantTextoAuditoria(r.anterior(c)), core::VariantTextoAuditoria(it.value()),
                       double(res.ident));
    }
    const int status = r.valores.status.value_or(0);
    if (r.inserindo) {
        static const char* const descricoes[] = {"Ativo", "Inativo", "Confirmar"};
        SP_Atualizar_Observacao_prazo(db, 0, res.ident, s("Prazo Criado"), 1, usuario.login,
                                      status >= 0 && status <= 2 ? s(descricoes[status]) : QString(), s("Aberto"));
    }
    core::GravaSeg(s("TAgenda"), r.inserindo ? s("Inserir") : s("Gravar"), numero, r.valores.advogado, r.valores.pasta,
                   double(status));
    // Copies of the copy key.
    if (!o.chaveCopia.isEmpty()) {
        // In a series that shares one choice of copies the key must survive until the last entry:
        // repetir on, ultimo off and copiasACadaPrazo off give false, so the key goes back to the
        // caller for the next entry. A single entry spends the key at once.
        const bool ultimo = !o.serie.repetir || o.serie.ultimo || o.serie.copiasACadaPrazo;
        InsereCopiasPrazo(db, o.chaveCopia, res.ident, ultimo);
        if (ultimo) res.chaveCopia.clear();
    }
    t.commit();
    return res;
}

} // namespace lavrix::agenda
