/*
 * Applies a bank's payment return to the payables and lists what became of its payments. Importar
 * picks the importer from the account; both importers check the file before writing anything,
 * settle through m_baixa while walking the payments, and leave it to PreencherRegistros to fill
 * the lines from the payables at the end. They open no transaction around the whole file.
 * CalcularTotais later sorts the lines by their status text, which must therefore be one of the
 * header's constants or empty.
 */
#include "bankslips/rules/retornopagamento.h"

#include "bankslips/data/retornopagamentodados.h"
#include "bankslips/rules/arquivos/arquivobanco.h"
#include "bankslips/rules/arquivos/retornopagamentocnab240.h"
#include "bankslips/rules/arquivos/tpagforutil.h"
#include "core/session.h"

#include <QFileInfo>
#include <stdexcept>

namespace lavrix::bankslips {

namespace retornopagamento {

QString rt(const char* t) { return QString::fromUtf8(t); }

// The pointer leads into entradas itself, so it holds only while that list lives unchanged;
// nullptr when the code has no entry. The loop has no break, which lets a later duplicate replace
// an earlier one.
const OcorrenciaPagFor* entradaDoCodigo(const QList<OcorrenciaPagFor>& entradas, const QString& codigo)
{
    const OcorrenciaPagFor* achada = nullptr;
    for (const OcorrenciaPagFor& o : entradas)
        if (o.codigoOcorrencia == codigo) achada = &o;
    return achada;
}

// A key as a whole number, none when it is not one.
std::optional<int> chaveInteira(const QString& chave)
{
    // toInt fails on empty text, on letters and on a number beyond int; each gives nullopt.
    // Leading zeros are no obstacle: "00123" gives 123.
    bool ok = false;
    const int n = chave.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// For PagFor keys about to be written with: a bad key throws instead of becoming some default id,
// and the exception ends the import.
int paraAcao(const QString& numeroPagamento)
{
    const std::optional<int> n = chaveInteira(numeroPagamento);
    if (!n) throw std::invalid_argument(rt("'%1' não é um número de pagamento válido.").arg(numeroPagamento).toStdString());
    return *n;
}

QStringList separa(const QString& codigos)
{
    // Splitting an empty string would give a list with one empty code, which would then join the
    // line's occurrences.
    return codigos.isEmpty() ? QStringList() : codigos.split(QLatin1Char(','));
}

} // namespace retornopagamento

using retornopagamento::rt;

FamiliaRetorno FamiliaDaConta(const ContaPagamento& conta)
{
    const QString& b = conta.numeroBanco;
    if (b == QLatin1String("237")) return conta.multiPag ? FamiliaRetorno::Cnab240 : FamiliaRetorno::PagFor;
    if (b == QLatin1String("033") || b == QLatin1String("341") || b == QLatin1String("001"))
        return FamiliaRetorno::Cnab240;
    return FamiliaRetorno::Nenhuma;
}

QString CodigoSituacaoTransacao(const QString& situacao, const QStringList& ocorrencias,
                                const QList<OcorrenciaPagFor>& entradas)
{
    QString codigo = situacao;
    if (codigo == QLatin1String("11")) codigo = rt("99");
    else if (codigo == QLatin1String("22")) codigo = rt("02");
    // Goes through the entries directly, not by entradaDoCodigo, so among duplicates of a code one
    // of a refusing type is enough. A code without an entry changes nothing: "22" with an unknown
    // code stays "02", with a code of type "1" it becomes "99".
    for (const QString& c : ocorrencias)
        for (const OcorrenciaPagFor& o : entradas)
            if (o.codigoOcorrencia == c && o.numeroTipo != QLatin1String("3") && o.numeroTipo != QLatin1String("S2") &&
                o.numeroTipo != QLatin1String("S3"))
                codigo = rt("99");
    return codigo;
}

QString SituacaoLinha(const QString& codigo)
{
    if (codigo == QLatin1String("02")) return rt(StatusPagoBaixado);
    if (codigo == QLatin1String("99")) return rt(StatusInconsistente);
    return rt(StatusAgendado);
}

TotaisRetorno CalcularTotais(const QList<LinhaRetornoPagamento>& linhas)
{
    TotaisRetorno t;
    // A line with an empty status adds to no total. valorCpr is filled by PreencherRegistros, so
    // it is zero where no payable was found.
    for (const LinhaRetornoPagamento& l : linhas) {
        if (l.status == QLatin1String(StatusAgendado)) t.agendado += l.valorCpr;
        else if (l.status == rt(StatusPagoBaixado)) t.pago += l.valorPago;
        else if (l.status == QLatin1String(StatusInconsistente)) t.inconsistente += l.valorCpr;
    }
    return t;
}

QString DetalheOcorrencias(const QString& banco, const LinhaRetornoPagamento& linha,
                           const QList<OcorrenciaPagFor>& entradas)
{
    using retornopagamento::entradaDoCodigo;
    QStringList memo;
    if (banco == QLatin1String("237")) {
        if (!linha.ocorrencias.isEmpty())
            memo << (linha.situacao == QLatin1String("99") ? rt("Inconsistências:") : rt("Mensagens:"));
        int n = 0;
        for (const QString& c : linha.ocorrencias) {
            // Added before the entry is looked up, so a code without a description still leaves a
            // blank line. n advances only for printed codes and starts at 0 here, at 1 for the
            // other banks.
            memo << QString();
            const OcorrenciaPagFor* o = entradaDoCodigo(entradas, c);
            if (o && !o->descricao.isEmpty()) memo << QString::number(n++) + rt(") ") + o->descricao + rt(". ");
        }
    } else {
        int n = 1;
        for (const QString& c : linha.ocorrencias) {
            const OcorrenciaPagFor* o = entradaDoCodigo(entradas, c);
            if (o && !o->descricao.isEmpty()) memo << QString::number(n++) + rt(") ") + o->descricao + rt(". ");
        }
    }
    return memo.join(QLatin1Char('\n'));
}

QString CNPJPagador(db::Database& db, const ContaPagamento& conta, const QString& cnpjFirma)
{
    const QString unidade = conta.unidade.trimmed().isEmpty() ? QString() : LeUnidadePagadora(db, conta.unidade).first;
    return unidade.isEmpty() ? TPagForUtil::SoNumeros(cnpjFirma) : TPagForUtil::SoNumeros(unidade);
}

ImportacaoRetornoPagamento::ImportacaoRetornoPagamento(db::Database& db, const core::Clock& relogio)
    : m_db(db), m_relogio(relogio), m_baixa(db, relogio)
{
}

ImportacaoRetorno ImportacaoRetornoPagamento::Importar(const ContaPagamento& conta, const QString& arquivo,
                                                       const QList<OcorrenciaPagFor>& entradas,
                                                       const QString& cnpjFirma)
{
    // The payer's CNPJ is looked up only for PagFor. Another bank gets an empty result: importou
    // false and no warning.
    switch (FamiliaDaConta(conta)) {
    case FamiliaRetorno::PagFor: return ImportarPagFor(conta, arquivo, entradas, CNPJPagador(m_db, conta, cnpjFirma));
    case FamiliaRetorno::Cnab240: return ImportarCNAB240(conta, arquivo);
    case FamiliaRetorno::Nenhuma: break;
    }
    return {};
}

ImportacaoRetorno ImportacaoRetornoPagamento::ImportarPagFor(const ContaPagamento& conta, const QString& arquivo,
                                                             const QList<OcorrenciaPagFor>& entradas,
                                                             const QString& cnpjPagador)
{
    using namespace retornopagamento;
    ImportacaoRetorno r;
    TPagFor_Bradesco pagFor(entradas, m_relogio);
    const QString validacao = pagFor.ValidaRetorno(arquivo, cnpjPagador, conta.codigoComunicacao);
    if (validacao != QLatin1String("OK")) {
        r.aviso = validacao;
        return r;
    }
    const Resultado<QStringList> lidas = LeArquivoBanco(arquivo);
    if (!lidas) {
        r.aviso = lidas.erro();
        return r;
    }
    QStringList ids;
    TRetornoTransacao transacao;
    // Leaves out the first and the last line: with a count of 5, i runs from 0 to 2, reads indexes
    // 1 to 3 and numbers them 2 to 4. The second condition keeps the index inside the list read.
    for (int i = 0; i < pagFor.QuantidadeLinhas() - 2 && i + 1 < lidas->size(); ++i) {
        transacao.Le(lidas->at(i + 1));
        ids << transacao.numeroPagamento();
        LinhaRetornoPagamento l;
        l.registro = i + 2;
        l.cprId = transacao.numeroPagamento();
        l.dataPagamento = transacao.dataPagamento();
        l.valorPago = transacao.valorPagamento();
        QStringList ocorrencias = transacao.ocorrencias();
        l.situacao = CodigoSituacaoTransacao(transacao.situacaoAgendamento(), ocorrencias, entradas);
        // Only "99", "01" and "02" write to the database; any other code just yields a line.
        if (l.situacao == QLatin1String("99")) {
            m_baixa.AtualizarStatusEnvio(paraAcao(l.cprId), 0);
        } else if (l.situacao == QLatin1String("01")) {
            RegistrarAgendamento(paraAcao(l.cprId));
        } else if (l.situacao == QLatin1String("02")) {
            QString codigos;
            m_baixa.BaixarCPR(paraAcao(l.cprId), conta.codigo, codigos, l.dataPagamento, l.valorPago);
            ocorrencias << separa(codigos);
            // Worked out again from the bank's situation, now with the system's codes added:
            // "SYS08" turns "02" into "99" when its entry has a refusing type. BaixarCPR has
            // already tried to release a payable it refused, so no release follows here.
            l.situacao = CodigoSituacaoTransacao(transacao.situacaoAgendamento(), ocorrencias, entradas);
        }
        l.ocorrencias = ocorrencias;
        l.status = SituacaoLinha(l.situacao);
        r.linhas << l;
    }
    if (ids.isEmpty()) {
        r.aviso = rt(MensagemSemRegistroValido);
        return r;
    }
    PreencherRegistros(r.linhas, ids);
    r.importou = !r.linhas.isEmpty();
    return r;
}

ImportacaoRetorno ImportacaoRetornoPagamento::ImportarCNAB240(const ContaPagamento& conta, const QString& arquivo)
{
    using namespace retornopagamento;
    ImportacaoRetorno r;
    if (!QFileInfo(arquivo).isFile()) return r;
    const Resultado<RetornoPagamentoCnab240> lido = LeRetornoPagamentoCnab240(arquivo);
    if (!lido) {
        r.aviso = rt(MensagemSemRetorno);
        return r;
    }
    // The file must be the account's: its bank, agency and account, and the
    // company's CNPJ when the account names one.
    const RetornoPagamentoCnab240& f = *lido;
    // Compared as numbers, so "00123" in the account matches 123 in the file. The CNPJ loses its
    // leading zeros the same way before the text comparison.
    const bool daConta = f.conta == conta.conta.toLongLong() && f.banco == conta.numeroBanco &&
                         f.agencia == conta.agencia.toLongLong() &&
                         (conta.cnpjEmpresa.isEmpty() || f.inscricao == QString::number(conta.cnpjEmpresa.toLongLong()));
    if (!daConta) {
        r.aviso = rt(MensagemOutraConta);
        return r;
    }
    QStringList ids;
    int registro = 0;
    for (const LoteRetornoCnab240& lote : f.lotes)
        for (const PagamentoRetornoCnab240& p : lote.pagamentos) {
            if (!p.chave.isEmpty()) ids << p.chave;
            LinhaRetornoPagamento l;
            l.registro = ++registro;
            // An unusable key becomes 0 instead of throwing as in paraAcao, so the loop goes on.
            // The trip through int also turns "000123" into "123", the form PreencherRegistros
            // looks up.
            const int chave = chaveInteira(p.chave).value_or(0);
            l.cprId = QString::number(chave);
            l.valorPago = p.valor.rounded(2);
            l.dataPagamento = p.dataPagamento;
            l.ocorrencias = SepararOcorrencias(p.ocorrencias);
            if (l.ocorrencias.isEmpty()) {
                // Without an occurrence there is no outcome to show: value and date are cleared
                // and the status stays empty.
                l.valorPago = Currency();
                l.dataPagamento = QDate();
            } else if (l.ocorrencias.first() != QLatin1String("00")) {
                // The first occurrence alone decides. The payable is not touched here, neither
                // settled nor released.
                l.status = rt(StatusInconsistente);
            } else {
                QString codigos;
                m_baixa.BaixarCPR(chave, conta.codigo, codigos, l.dataPagamento, l.valorPago);
                l.ocorrencias << separa(codigos);
                // The codes decide, not BaixarCPR's result: "SYS06" alone lets the settlement
                // through, yet the line reads Inconsistente.
                l.status = codigos.isEmpty() ? rt(StatusPagoBaixado) : rt(StatusInconsistente);
            }
            r.linhas << l;
        }
    // Lines without a key stay in r, but importou remains false and no payable is looked up.
    if (ids.isEmpty()) return r;
    PreencherRegistros(r.linhas, ids);
    r.importou = true;
    return r;
}

void ImportacaoRetornoPagamento::PreencherRegistros(QList<LinhaRetornoPagamento>& linhas, const QStringList& ids)
{
    QList<int> chaves;
    for (const QString& id : ids)
        if (const std::optional<int> n = retornopagamento::chaveInteira(id)) chaves << *n;
    QHash<QString, CPRDoRetorno> porId;
    for (const CPRDoRetorno& c : LeCPRsDoRetorno(m_db, chaves)) porId.insert(QString::number(c.cprIdent), c);
    for (LinhaRetornoPagamento& l : linhas) {
        // Matched as text against QString::number, so a cprId with leading zeros finds nothing. An
        // unmatched line keeps numDoc empty, which makes temCPR() false.
        const auto it = porId.constFind(l.cprId);
        if (it == porId.cend()) continue;
        l.tipoDoc = it->tipoDoc;
        l.numDoc = it->numDoc;
        l.vencimento = it->vencimento;
        l.codigoFornecedor = it->codigoFornecedor;
        l.fornecedor = it->razaoFornecedor;
        l.valorCpr = it->valor;
    }
}

void ImportacaoRetornoPagamento::RegistrarAgendamento(int cprIdent)
{
    RegistraAgendamentoCPR(m_db, cprIdent, LinhaAgendamentoConfirmado(m_relogio.now(), core::session().userCode));
}

} // namespace lavrix::bankslips
