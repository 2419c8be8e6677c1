#include "bankslips/rules/arquivos/retornopagamentocnab240.h"

#include "bankslips/rules/arquivos/arquivobanco.h"
#include "bankslips/rules/arquivos/leituraregistro.h"

#include <algorithm>

namespace lavrix::bankslips {

namespace retornopagcnab {

constexpr int TamanhoRetornoPag = 240;

// The payment of a detail record; false for the records that carry none
// (B, J-52, W and the like).
bool lePagamento(const LeituraRegistro& l, PagamentoRetornoCnab240& p)
{
    const QString segmento = l.bruto(14, 1);
    p = PagamentoRetornoCnab240();
    p.ocorrencias = l.bruto(231, 10);
    if (segmento == QLatin1String("A")) {
        p.segmento = QLatin1Char('A');
        p.chave = l.texto(74, 20);
        p.valor = l.valor(163, 15);
        // The date the bank credited; the scheduled one when it left it blank.
        p.dataPagamento = l.dataDDMMAAAA(155);
        if (!p.dataPagamento.isValid()) p.dataPagamento = l.dataDDMMAAAA(94);
        return true;
    }
    if (segmento == QLatin1String("J")) {
        if (l.bruto(18, 2) == QLatin1String("52")) return false;
        p.segmento = QLatin1Char('J');
        p.chave = l.texto(183, 20);
        p.valor = l.valor(153, 15);
        p.dataPagamento = l.dataDDMMAAAA(145);
        return true;
    }
    if (segmento == QLatin1String("O")) {
        p.segmento = QLatin1Char('O');
        p.chave = l.texto(123, 20);
        p.valor = l.valor(108, 15);
        p.dataPagamento = l.dataDDMMAAAA(100);
        return true;
    }
    if (segmento == QLatin1String("N")) {
        p.segmento = QLatin1Char('N');
        p.chave = l.texto(18, 20);
        const QString tributo = l.bruto(133, 2);
        const int posicao = tributo == QLatin1String("17") ? 141 : tributo == QLatin1String("18") ? 165 : 160;
        p.valor = l.valor(posicao, 15);
        p.dataPagamento = l.dataDDMMAAAA(88);
        return true;
    }
    return false;
}

int ordemSegmento(QChar s)
{
    return s == QLatin1Char('A') ? 0 : s == QLatin1Char('J') ? 1 : s == QLatin1Char('O') ? 2 : 3;
}

} // namespace retornopagcnab

Resultado<RetornoPagamentoCnab240> LeRetornoPagamentoCnab240(const QStringList& linhas)
{
    using namespace retornopagcnab;
    const auto semRetorno = [] { return Resultado<RetornoPagamentoCnab240>::falha(QStringLiteral("Não foi encontrado um arquivo do tipo retorno !")); };
    if (linhas.isEmpty()) return semRetorno();
    const LeituraRegistro h(linhas.first());
    if (h.tamanho() != TamanhoRetornoPag || h.bruto(8, 1) != QLatin1String("0")) return semRetorno();
    RetornoPagamentoCnab240 r;
    r.banco = h.bruto(1, 3);
    r.inscricao = QString::number(h.inteiro(19, 14));
    r.agencia = h.inteiro(53, 5);
    r.conta = h.inteiro(59, 12);
    LoteRetornoCnab240* lote = nullptr;
    for (int i = 1; i < linhas.size(); ++i) {
        const LeituraRegistro l(linhas[i]);
        const QString tipo = l.bruto(8, 1);
        if (tipo == QLatin1String("1")) {
            r.lotes.append(LoteRetornoCnab240());
            lote = &r.lotes.last();
        } else if (tipo == QLatin1String("3")) {
            if (!lote) {
                r.lotes.append(LoteRetornoCnab240());
                lote = &r.lotes.last();
            }
            PagamentoRetornoCnab240 p;
            if (lePagamento(l, p)) lote->pagamentos << p;
        } else if (tipo == QLatin1String("5")) {
            lote = nullptr;
        }
    }
    for (LoteRetornoCnab240& l : r.lotes)
        std::stable_sort(l.pagamentos.begin(), l.pagamentos.end(),
                         [](const PagamentoRetornoCnab240& a, const PagamentoRetornoCnab240& b) {
                             return ordemSegmento(a.segmento) < ordemSegmento(b.segmento);
                         });
    return r;
}

Resultado<RetornoPagamentoCnab240> LeRetornoPagamentoCnab240(const QString& arquivo)
{
    const Resultado<QStringList> linhas = LeArquivoBanco(arquivo);
    if (!linhas) return Resultado<RetornoPagamentoCnab240>::falha(linhas.erro());
    return LeRetornoPagamentoCnab240(*linhas);
}

QStringList SepararOcorrencias(const QString& campo)
{
    QString letras;
    for (const QChar c : campo)
        if (c != QLatin1Char(' ')) letras += c;
    QStringList codigos;
    for (int i = 0; i + 1 < letras.size(); i += 2) codigos << letras.mid(i, 2);
    return codigos;
}

} // namespace lavrix::bankslips
