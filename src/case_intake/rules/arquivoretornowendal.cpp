/*
 * Builds the fixed-width return file of paid installments and marks those payments as exported.
 * MontaLinhasRetornoWendal formats the records through small helpers that pad each value to its
 * width and throw when it does not fit, which ends the whole file with one error text.
 * GeraArquivoRetornoWendal writes those lines to a temporary file, marks the payments in a
 * transaction, then commits the file and the transaction in that order, undoing the other side
 * when a step fails. ParcelaDaObs and NomeArquivoRetornoWendal work on text alone and touch
 * neither file nor database.
 */
#include "case_intake/rules/arquivoretornowendal.h"

#include "case_intake/data/retornowendaldados.h"
#include "core/files/registrotransferencia.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace lavrix::case_intake {

namespace {

constexpr int kTamanhoLinhaRetorno = 400;

QString rt(const char* t) { return QString::fromUtf8(t); }

// A field that does not fit its positions stops the whole file.
struct CampoNaoCabe {
    QString mensagem;
};

// The exception lets a helper deep inside a record expression stop the build;
// MontaLinhasRetornoWendal catches it and turns it into the error text.
[[noreturn]] void naoCabe(const char* campo, int posicoes)
{
    throw CampoNaoCabe{rt("O campo ") + rt(campo) + rt(" não cabe no arquivo de retorno (") + QString::number(posicoes)
                       + rt(" posições).")};
}

QString brancosRet(int n) { return QString(n, QLatin1Char(' ')); }

// A configuration value written as stored: it must fill its positions.
QString exato(const QString& v, int n, const char* campo)
{
    if (v.size() != n) naoCabe(campo, n);
    return v;
}

// Fills with blanks on the right. Text that is too long is refused, not cut, since a cut value
// would go out unnoticed.
QString textoRet(const QString& v, int n, const char* campo)
{
    if (v.size() > n) naoCabe(campo, n);
    return v.leftJustified(n, QLatin1Char(' '));
}

// Fills with zeros on the left: "7" in two positions becomes "07", and a blank value becomes all
// zeros.
QString numeroRet(const QString& v, int n, const char* campo)
{
    const QString t = v.trimmed();
    if (t.size() > n) naoCabe(campo, n);
    return t.rightJustified(n, QLatin1Char('0'));
}

// Written in cents without a separator: 1234,50 in 13 positions becomes "0000000123450".
QString valorRet(Currency v, int n, const char* campo)
{
    QString d = v.rounded(2).toString(2);
    d.remove(QLatin1Char('.'));
    d.remove(QLatin1Char(','));
    return numeroRet(d, n, campo);
}

// An invalid date still takes up its eight positions, as blanks, so the fields after it do not
// move.
QString dataRet(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : brancosRet(8); }

QString sequencia(int n) { return numeroRet(QString::number(n), 6, "Sequência"); }

} // namespace

ParcelaObs ParcelaDaObs(const QString& obs)
{
    ParcelaObs r;
    const qsizetype a = obs.indexOf(QLatin1Char('('));
    if (a >= 0) {
        // The position of the slash tells one digit from two. In "(3/12)" it stands two places
        // after the parenthesis, so "3" is read; in "(10/12)" it does not, so "10" is read.
        // Without a parenthesis the part stays empty.
        const bool um = a + 2 < obs.size() && obs.at(a + 2) == QLatin1Char('/');
        r.numero = obs.mid(a + 1, um ? 1 : 2);
    }
    const qsizetype f = obs.indexOf(QLatin1Char(')'));
    if (f >= 0) {
        const bool um = f - 2 >= 0 && obs.at(f - 2) == QLatin1Char('/');
        const qsizetype n = um ? 1 : 2;
        // The start is held at zero so that a ")" near the beginning of the note does not give a
        // negative position.
        r.total = obs.mid(std::max<qsizetype>(0, f - n), f - std::max<qsizetype>(0, f - n));
    }
    return r;
}

QString NomeArquivoRetornoWendal(const PeriodoRetornoWendal& p, const QString& unidadeNegocio)
{
    return rt("Arq") + p.inicio.toString(QStringLiteral("ddMM")) + rt("-") + p.fim.toString(QStringLiteral("ddMM")) + rt("_")
         + unidadeNegocio + rt(".ret");
}

LinhasRetornoWendal MontaLinhasRetornoWendal(const ConfigRetornoWendal& cfg, const std::vector<ParcelaPagaWendal>& parcelas,
                                             const QDate& geracao)
{
    LinhasRetornoWendal r;
    try {
        // These two must match their width exactly, and are checked before the first record
        // because later records repeat them.
        const QString keltra = exato(cfg.codigoKeltra, 3, "Código Identificação Keltra");
        const QString cpfcnpj = exato(cfg.cpfcnpj, 14, "CPF/CNPJ");
        r.linhas << rt("02RETORNO02") + textoRet(cfg.identServico, 15, "Identificação serviço") + brancosRet(2) + rt("1")
                        + exato(cfg.associado, 8, "Associado") + brancosRet(39) + keltra
                        + textoRet(cfg.unidadeNegocio, 15, "Unidade de negócio") + dataRet(geracao) + brancosRet(292)
                        + sequencia(1);
        // The header is record 1, so details start at 2 and the trailer takes the next number:
        // three payments give 2, 3 and 4, and trailer 5.
        int seq = 1;
        Currency soma;
        for (const ParcelaPagaWendal& p : parcelas) {
            // Nine positions in all: installment 3 of 12 becomes "000000312".
            const QString parcela = rt("00000") + numeroRet(p.numeroParcelaPaga, 2, "Nº Parcela")
                                  + numeroRet(p.totalParcelasAcordadas, 2, "Total Parcelas");
            r.linhas << rt("102") + cpfcnpj + brancosRet(30) + QString(15, QLatin1Char('0')) + parcela + brancosRet(37)
                            + rt("06") + dataRet(p.dtBaixa) + brancosRet(10) + numeroRet(p.numDocOr, 9, "Nº Doc")
                            + brancosRet(11) + dataRet(p.dataVencimento) + valorRet(p.valorDebito, 13, "Vl.Débito") + keltra
                            + brancosRet(59) + valorRet(p.descontoKeltra, 13, "Desconto Acordo") + brancosRet(13)
                            + valorRet(p.valor, 13, "Valor") + valorRet(p.jurosTot, 13, "Juros Total Acordo")
                            + brancosRet(6) + dataRet(p.dtBaixa) + textoRet(p.nome, 40, "Nome")
                            + valorRet(p.custasProcessuaisKeltra, 13, "Custas Total Acordo")
                            + QString(13, QLatin1Char('0')) + brancosRet(31) + sequencia(++seq);
            // Adds the rounded value, the same one the detail shows, so the trailer's total equals
            // the sum of the printed amounts.
            soma += p.valor.rounded(2);
        }
        r.linhas << rt("9201") + keltra + brancosRet(10) + numeroRet(QString::number(parcelas.size()), 8, "Quantidade")
                        + valorRet(soma, 14, "Valor Total") + brancosRet(355) + sequencia(seq + 1);
    } catch (const CampoNaoCabe& e) {
        // Drops the records already built, so the caller gets either complete lines or an error,
        // never a partial file.
        r.linhas.clear();
        r.erro = e.mensagem;
        return r;
    }
    // A wrong length here comes from the layout and not from the data, so it is thrown to the
    // caller instead of being reported as a refusal. Changing a field's width means adjusting the
    // blanks of its record.
    for (const QString& l : r.linhas)
        if (l.size() != kTamanhoLinhaRetorno) throw std::logic_error("registro de retorno fora de 400 posições");
    return r;
}

ResultadoRetornoWendal GeraArquivoRetornoWendal(db::Database& db, const QString& caminho, const ConfigRetornoWendal& cfg,
                                                const std::vector<ParcelaPagaWendal>& parcelas, const QDate& geracao)
{
    using Tipo = ResultadoRetornoWendal::Tipo;
    if (parcelas.empty()) return {Tipo::Informacao, rt("Não há registros para exportação.")};
    const QString falhaArquivo = rt("Erro ao gerar arquivo de retorno. Favor verificar.");
    const LinhasRetornoWendal linhas = MontaLinhasRetornoWendal(cfg, parcelas, geracao);
    if (!linhas.erro.isEmpty()) return {Tipo::Erro, linhas.erro};
    QByteArray bytes;
    for (const QString& l : linhas.linhas) bytes += core::ParaWindows1252(l) + QByteArrayLiteral("\r\n");

    QSaveFile arquivo(caminho);
    // Until commit the bytes stay in a temporary file, so a failed or short write leaves an
    // existing file at that path as it was.
    if (caminho.trimmed().isEmpty() || !arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()) {
        arquivo.cancelWriting();
        return {Tipo::Erro, falhaArquivo};
    }
    QList<qint64> baixas;
    for (const ParcelaPagaWendal& p : parcelas) baixas << p.identBaixa;
    db::Transaction tr(db);
    try {
        // Marked before the file takes its final name: if this fails, both sides can still be
        // cancelled.
        MarcaExportadoKeltra(db, baixas);
    } catch (const std::exception&) {
        tr.rollback();
        arquivo.cancelWriting();
        return {Tipo::Erro, rt("Erro ao executar rotina qryAtualizaExportKeltra. Favor entrar em contato com a Tessar.")};
    }
    // The file goes first because its failure can still be answered with a rollback of the marks.
    if (!arquivo.commit()) {
        tr.rollback();
        return {Tipo::Erro, falhaArquivo};
    }
    try {
        tr.commit();
    } catch (const std::exception&) {
        // The file already has its final name here and can no longer be cancelled, so it is
        // deleted to avoid leaving a file whose payments are not marked.
        QFile::remove(caminho);
        return {Tipo::Erro, rt("Erro ao executar rotina qryAtualizaExportKeltra. Favor entrar em contato com a Tessar.")};
    }
    return {Tipo::Sucesso, rt("Arquivo gerado com sucesso.")};
}

} // namespace lavrix::case_intake
