/*
 * Turns the robot's case cover into window texts, checks what the user filled in and creates the
 * folder with its lawsuit instance, movements and hearing deadline. The creation runs in two tiers
 * under one outer transaction. A failure in the folder or the instance returns before the commit,
 * so nothing stays. A failure in a movement or in the deadline undoes only that item and is added
 * to a list. A lost connection is the exception in both tiers: it is thrown on to the caller,
 * since no later step could succeed.
 */
#include "monitoring/rules/novapastavigilo.h"

#include "core/audit/audit.h"
#include "core/services/insercaoprazos.h"
#include "folders/data/dadospasta.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "folders/movements/inseremovimentacao.h"
#include "monitoring/data/eventosvigilo.h"
#include "monitoring/data/novapastavigilostore.h"
#include "monitoring/rules/importacaovigilo.h"
#include "platform/db/dberror.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace novapasta {

// A database error gives its own text(); other exceptions give what(), read as UTF-8.
QString textoDoErroNova(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

// The catch blocks of the creation ask this before they turn an error into a message, so that a
// dead connection is not reported as the failure of one item.
bool conexaoPerdida(const std::exception& e)
{
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    return d && d->kind() == db::ErrorKind::ConnectionFailed;
}

// Blank text becomes a database null. Other text is passed on as it is, with its outer spaces.
QVariant ouNulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t); }

} // namespace novapasta

QString ConverterData(const QString& texto)
{
    if (texto == QLatin1String("null")) return {};
    // Length alone picks the form: 10 characters are a date, more are a date with time, and fewer
    // come back unchanged. "2024-03-15T14:30:00.000" gives "15/03/2024 14:30:00", because mid(11,
    // 8) skips the "T" and drops the fraction.
    if (texto.size() == 10)
        return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4) + s(" 00:00:00");
    if (texto.size() > 10)
        return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4) + QLatin1Char(' ') +
               texto.mid(11, 8);
    return texto;
}

int ItemPorConteudo(const QStringList& itens, const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return -1;
    for (int i = 0; i < itens.size(); ++i) {
        const QString item = itens.at(i).trimmed();
        // An empty item is contained in any text and would match at once. It is skipped but still
        // counted, so the result remains an index into the caller's list.
        if (item.isEmpty()) continue;
        // The first hit wins even if a later item is equal to the text: with "Vara Cível" before
        // "1ª Vara Cível", the text "1ª Vara Cível" returns 0. The order of the list therefore
        // matters.
        if (item.contains(t, Qt::CaseInsensitive) || t.contains(item, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

CapaNaTela LeCapaNaTela(const CapaProcessoVigilo& capa)
{
    CapaNaTela t;
    t.descricao = capa.classeNatureza;
    t.valorCausa = capa.valor;
    t.descricaoSetor = capa.area;
    t.dataCadastro = ConverterData(capa.distribuicaoData);
    // Parts the cover lacks leave no line behind, so the notes hold from none to three lines.
    QStringList obs;
    if (!capa.distribuicaoTipo.isEmpty()) obs << s("TIPO DISTRIBUIÇÃO : ") + capa.distribuicaoTipo;
    if (!capa.juiz.isEmpty()) obs << s("JUIZ : ") + capa.juiz;
    if (!capa.assuntoExtra.isEmpty()) obs << s("ASSUNTOS : ") + capa.assuntoExtra;
    t.obs = obs.join(QLatin1Char('\n'));
    t.uf = capa.uf;
    t.tribunal = capa.tribunal + s(" / ") + capa.foroCnj;
    t.vara = capa.vara;
    t.comarca = capa.comarcaCnj;
    t.instancia = capa.instancia;
    // Takes the first hearing that is not blank in the cover's order; the dates are not compared.
    for (const QString& a : capa.audiencias)
        if (!a.trimmed().isEmpty()) {
            t.proximaAudiencia = ConverterData(a);
            break;
        }
    for (const MovimentoCapaVigilo& m : capa.movs)
        t.movimentos.append({m.numero, ConverterData(m.data), m.texto1 + QLatin1Char(' ') + m.texto2});
    QStringList partes, advogados;
    for (const ParteCapaVigilo& p : capa.partes) {
        // One line per party with its role, as "Nome ( Autor ) ". The lawyers of all parties go
        // into one separate list, without the party they belong to.
        partes << p.nome + s(" ( ") + p.papel + s(" ) ");
        advogados << p.advogados;
    }
    t.partes = partes.join(QLatin1Char('\n'));
    t.advogados = advogados.join(QLatin1Char('\n'));
    return t;
}

std::optional<QString> FaltaNaNovaPasta(const NovaPastaVigilo& n)
{
    // Spaces alone count as missing. The order of the tests below decides which warning the user
    // sees first, as only one is returned. Lawyer, unit and project type are not asked for,
    // because the creation stores them as null when blank.
    const auto vazio = [](const QString& t) { return t.trimmed().isEmpty(); };
    if (vazio(n.cliente) || vazio(n.nomeCliente)) return s("Favor selecionar o cliente !");
    if (vazio(n.setor) || vazio(n.descricaoSetor)) return s("Favor selecionar o setor !");
    if (vazio(n.codigo) || vazio(n.numero)) return s("Favor numerar a pasta !");
    if (vazio(n.uf)) return s("Favor selecionar UF da distribuição !");
    if (vazio(n.comarca)) return s("Favor selecionar a Comarca da distribuição !");
    if (vazio(n.tribunal)) return s("Favor selecionar o Tribunal da distribuição !");
    if (vazio(n.instancia)) return s("Favor selecionar a Instância da distribuição !");
    if (vazio(n.status)) return s("Favor selecionar o Status do processo !");
    return std::nullopt;
}

QString ChaveNovaPasta(const QString& processo) { return s("Tessar_And_") + processo; }

double ValorCausaDigitado(const QString& texto)
{
    QString t = texto.trimmed();
    // The dots must go before the comma turns into one, or the decimal mark would be removed too:
    // "1.234,56" becomes "1234,56", then "1234.56". A dot is thus always read as a thousands mark.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

ResultadoNovaPasta CriaPastaVigilo(db::Database& db, const NovaPastaVigilo& n, const QString& usuario,
                                   const QString& advogadoUsuario)
{
    using Situacao = ResultadoNovaPasta::Situacao;
    ResultadoNovaPasta r;
    r.pasta = n.codigo + QLatin1Char('-') + n.numero;
    const QString duplicada = s("Atenção, foi encontrada uma pasta com a númeração ") + r.pasta +
                              s(" no banco de dados.\nFavor gerar um novo número !.");
    // The key keeps the number as typed, and the same string links the folder, goes into the
    // lawsuit instance and finds the robot's events further down. The folder's and the instance's
    // number fields get the soNumeros form instead.
    const QString chave = ChaveNovaPasta(n.processo);
    const QString digitos = db::soNumeros(n.processo);
    // The user's own lawyer code stands in for a blank lawyer, in the folder as well as in its
    // movements and deadline.
    const QString advogado = n.advogado.trimmed().isEmpty() ? advogadoUsuario : n.advogado;
    // The early returns and rethrows below rely on leaving this scope without a commit, which
    // undoes all that was written so far.
    db::Transaction t(db);
    if (PastaCadastrada(db, r.pasta)) {
        r.situacao = Situacao::Duplicada;
        r.mensagem = duplicada;
        return r;
    }
    // The folder.
    try {
        folders::dados::inserePasta(db, {{s("Codigo"), n.codigo},
                                         {s("Numero"), n.numero},
                                         {s("Codigo_Comp"), r.pasta},
                                         {s("Dt_Cad"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                                         {s("Status"), s("Ativa")},
                                         {s("Cliente"), n.cliente},
                                         {s("Descricao"), n.descricao},
                                         {s("Advogado"), novapasta::ouNulo(advogado)},
                                         {s("Cad_Por"), usuario},
                                         {s("Comarca"), n.comarca},
                                         {s("UF"), n.uf},
                                         {s("Instancia"), n.instancia},
                                         {s("Tribunal"), n.tribunal},
                                         {s("NumPrc1"), digitos},
                                         {s("OutraParte"), QString()},
                                         {s("Setor"), n.setor},
                                         {s("Moeda"), s("R$")},
                                         {s("Obs"), n.obs},
                                         {s("StatusPrc"), n.status},
                                         {s("Unidade"), novapasta::ouNulo(n.unidade)},
                                         {s("Cod_Migra"), s("VigiloNovaPasta")},
                                         {s("ValorCausa"), ValorCausaDigitado(n.valorCausa)},
                                         {s("TipoP"), novapasta::ouNulo(n.tipoProjeto)}});
        // Inside the same try as the folder, so a failed audit row is reported as a failed folder
        // and undoes it.
        core::GravaSegNaConexao(db, usuario, s("TPastas"), s("Inserir"), r.pasta, n.cliente, s("NovaPastaVigilo"));
    } catch (const db::DbError& e) {
        if (novapasta::conexaoPerdida(e)) throw;
        // Another session can take the number between the check above and this insert. The unique
        // key then refuses the row, and the user gets the same warning as from the check.
        r.situacao = e.kind() == db::ErrorKind::UniqueViolation ? Situacao::Duplicada : Situacao::Erro;
        r.mensagem = r.situacao == Situacao::Duplicada ? duplicada : s("Erro ao criar a pasta !\n") + e.text();
        return r;
    } catch (const std::exception& e) {
        // The situation is not set here because it starts as Erro.
        r.mensagem = s("Erro ao criar a pasta !\n") + novapasta::textoDoErroNova(e);
        return r;
    }
    // The robot's rows and the lawsuit instance.
    try {
        VinculaChavePasta(db, chave, r.pasta);
        folders::ServicoDistribuicao(db).insere({{s("Codigo_Comp"), r.pasta},
                                                           {s("D_Codigo_Inst"), n.instancia},
                                                           {s("D_NumPrc"), digitos},
                                                           {s("D_Atual"), 1},
                                                           {s("D_Tribunal"), n.tribunal},
                                                           {s("D_UF"), n.uf},
                                                           {s("D_Comarca"), n.comarca},
                                                           {s("ChavePluvoRobot"), chave},
                                                           {s("SiglaPluvoRobot"), QString()},
                                                           {s("PluvoDataUlt"), QDateTime::currentDateTime()}});
        core::GravaSegNaConexao(db, usuario, s("qryDistribuicao"), s("Inserir"), r.pasta, n.processo, QString());
    } catch (const std::exception& e) {
        if (novapasta::conexaoPerdida(e)) throw;
        // The folder row goes too: returning here skips the commit, so no folder is left without
        // its lawsuit instance.
        r.mensagem = s("Erro ao criar a distribuição !\n") + novapasta::textoDoErroNova(e);
        return r;
    }
    // Read on the same connection after the insert, so the folder is found although it is not
    // committed yet. The movements and the deadline share this id.
    const QVariant idPasta = db.scalar(s("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), r.pasta}});
    // One movement per robot event, each on its own.
    const QList<RegraMovPalavra> regras = RegrasMovPalavra(db);
    for (const EventoDaChave& ev : EventosDaChave(db, chave)) {
        try {
            // Declared inside the try, so it is undone before the catch block runs. The outer
            // transaction stays usable and the loop goes on to the next event.
            db::Transaction sp(db);
            QString cod = CodMovEvento(regras, ev.texto);
            // Reached when no keyword matches and there is no "Todas" rule with a code. Nobody is
            // asked here, so a fixed code is used.
            if (cod.trimmed().isEmpty()) cod = s("999");
            folders::InsereMovimentacao(db,
                                        {{s("Codigo_Comp"), r.pasta},
                                         {s("id_pasta"), idPasta},
                                         {s("Data"), ev.data},
                                         {s("CodMov"), cod},
                                         {s("Descricao"), ev.texto},
                                         {s("Data_Mov"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                                         {s("codigo_hist_Pluvo"), ev.codigo},
                                         {s("Advogado"), novapasta::ouNulo(advogado)}},
                                        core::OrigemMovimentacao::Monitoramento, usuario);
            sp.commit();
        } catch (const std::exception& e) {
            if (novapasta::conexaoPerdida(e)) throw;
            r.falhas << s("Erro ao criar a movimentação !\n") + novapasta::textoDoErroNova(e);
        }
    }
    // The next hearing.
    const QString codAudiencia = n.proximaAudiencia.isValid() ? RetCodMovProximaAudiencia(regras) : QString();
    if (!codAudiencia.isEmpty()) {
        try {
            db::Transaction sp(db);
            core::NovoPrazo p;
            p.pasta = r.pasta;
            p.idPasta = idPasta;
            // The first lawyer is the chosen one, or the user's when none was chosen; the second
            // is the user's in either case.
            p.advogado = advogado;
            p.advogadoOr = advogadoUsuario;
            p.codMov = codAudiencia;
            // data is today at midnight, while dataPrazo is the hearing itself with its time.
            p.data = QDateTime(QDate::currentDate(), QTime(0, 0));
            p.dataPrazo = n.proximaAudiencia;
            p.avisoDias = 1;
            p.obs = s("Prazo gerado pelo Vigilo, onde identificou uma próxima audiência para o dia (") +
                    n.proximaAudiencia.toString(s("dd/MM/yyyy hh:mm:ss")) + s(") \nEste registro foi inserido no dia ") +
                    QDate::currentDate().toString(s("dd/MM/yyyy")) + s(" pelo módulo \"Nova Pasta Vigilo\".Usuário : ") +
                    usuario;
            core::insereNovoPrazo(db, p);
            sp.commit();
        } catch (const std::exception& e) {
            if (novapasta::conexaoPerdida(e)) throw;
            r.falhas << s("Erro ao criar a prazo !\n") + novapasta::textoDoErroNova(e);
        }
    }
    // Commits even when falhas has entries. Criada is set only afterwards, so an error in the
    // commit reaches the caller and is not reported as a created folder.
    t.commit();
    r.situacao = Situacao::Criada;
    return r;
}

} // namespace lavrix::monitoring
