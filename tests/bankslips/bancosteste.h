#pragma once
// What the bank tests share: FEBRABAN's barcode rules written again (never
// taken from the code under test), a reader of fixed positions and a writer
// of the return records the tests make.
#include "bankslips/rules/arquivos/arquivobanco.h"
#include "bankslips/rules/bancos/regrasbanco.h"
#include "bankslips/rules/codigobarrasboleto.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace lavrix::bankslips::bancosteste {

inline QString u(const char* t) { return QString::fromUtf8(t); }
inline Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

inline int refModulo10(const QString& texto)
{
    const std::string s = texto.toStdString();
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const int produto = (s[s.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
        soma += produto / 10 + produto % 10;
    }
    return (10 - soma % 10) % 10;
}

// The weighted sum modulo 11 with weights 2..peso from the right.
inline int refResto11(const QString& texto, int peso)
{
    const std::string s = texto.toStdString();
    int soma = 0;
    for (size_t i = 0; i < s.size(); ++i) soma += (s[s.size() - 1 - i] - '0') * int(2 + i % (peso - 1));
    return soma % 11;
}

inline int refFator(const QDate& d)
{
    const qint64 dias = QDate(1997, 10, 7).daysTo(d);
    return dias < 1000 ? int(dias) : int(1000 + (dias - 1000) % 9000);
}

// The slip's 44 digits and line against the rules: bank, "9", the general
// digit, the factor, the value in cents, the free field; the line's three
// field digits by modulo 10.
inline void verificaCodigo(const CodigoBarrasBoleto& c, const QString& banco, const QDate& vencimento,
                           const QString& centavos10, const QString& campoLivre)
{
    const QString& b = c.codigoBarras;
    ASSERT_EQ(b.size(), 44) << qPrintable(b);
    EXPECT_EQ(b.left(3), banco);
    EXPECT_EQ(b.mid(3, 1), u("9"));
    const QString semDigito = b.left(4) + b.mid(5);
    int dv = 11 - refResto11(semDigito, 9);
    if (dv == 0 || dv == 10 || dv == 11) dv = 1;
    EXPECT_EQ(b.mid(4, 1), QString::number(dv));
    EXPECT_EQ(b.mid(5, 4), QString::number(refFator(vencimento)).rightJustified(4, QLatin1Char('0')));
    EXPECT_EQ(b.mid(9, 10), centavos10);
    EXPECT_EQ(b.mid(19), campoLivre);

    QString linha = c.linhaDigitavel;
    linha.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    ASSERT_EQ(linha.size(), 47) << qPrintable(c.linhaDigitavel);
    const QString campo1 = b.left(4) + b.mid(19, 5);
    const QString campo2 = b.mid(24, 10);
    const QString campo3 = b.mid(34, 10);
    EXPECT_EQ(linha.left(10), campo1 + QString::number(refModulo10(campo1)));
    EXPECT_EQ(linha.mid(10, 11), campo2 + QString::number(refModulo10(campo2)));
    EXPECT_EQ(linha.mid(21, 11), campo3 + QString::number(refModulo10(campo3)));
    EXPECT_EQ(linha.mid(32, 1), b.mid(4, 1));
    EXPECT_EQ(linha.mid(33), b.mid(5, 14));
}

// The field of a record at its 1-based position.
inline QString campo(const QString& linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }

// A record of the given length: the filler, then each value at its place.
inline QString registro(int tamanho, const QList<std::pair<int, QString>>& campos, QChar preenche = QLatin1Char(' '))
{
    QString linha(tamanho, preenche);
    for (const auto& [inicio, valor] : campos) linha.replace(inicio - 1, valor.size(), valor);
    return linha.left(tamanho);
}

// The file's raw bytes: records of the length, each ended by CR LF.
inline void verificaArquivo(const QString& caminho, int tamanho, int registros)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(caminho);
    const QByteArray dados = f.readAll();
    ASSERT_EQ(dados.size(), qsizetype(registros) * (tamanho + 2));
    for (int i = 0; i < registros; ++i) EXPECT_EQ(dados.mid(qsizetype(i) * (tamanho + 2) + tamanho, 2), QByteArray("\r\n"));
}

// Sequence numbers 1..n in 395-400 of every CNAB 400 record.
inline void verificaSequencia400(const QStringList& linhas)
{
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 400) << i;
        EXPECT_EQ(campo(linhas[i], 395, 6), QString::number(i + 1).rightJustified(6, QLatin1Char('0'))) << i;
    }
}

// Three titles: A registers (fine 2 %, 0,41 a day, protest after business
// days, a natural person, one message line), B changes its due date (a
// company, a discount), C is written off.
inline PedidoRemessa pedidoTeste(LayoutArquivo layout, const Cedente& cedente, const QString& carteira)
{
    PedidoRemessa p;
    p.layout = layout;
    p.cedente = cedente;
    p.numeroRemessa = 17;
    p.geracao = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7));

    Titulo a;
    a.carteira = carteira;
    a.nossoNumero = u("42");
    a.numeroDocumento = a.seuNumero = u("1001");
    a.vencimento = QDate(2026, 3, 10);  // a Tuesday
    a.dataDocumento = QDate(2026, 3, 1);
    a.especie = u("DS");
    a.valorDocumento = reais("1234.56");
    a.modoJuros = ModoJuros::ValorDiario;
    a.valorJuros = reais("0.41");
    a.percentualMulta = reais("2.00");
    a.dataProtesto = QDate(2026, 3, 20);  // eight business days
    a.protestoDiasUteis = true;
    a.mensagens = QStringList{u("Não receber após 30 dias")};
    a.sacado.nome = u("José da Silva");
    a.sacado.cpfCnpj = u("12345678909");
    a.sacado.tipo = TipoSacado::PessoaFisica;
    a.sacado.endereco = {u("Rua das Acácias"), u("100"), u("apto 5"), u("Centro"), u("São Paulo"), u("SP"), u("01310100")};

    Titulo b = a;
    b.ocorrencia = OcorrenciaTitulo::AlteracaoVencimento;
    b.nossoNumero = u("43");
    b.numeroDocumento = b.seuNumero = u("1002");
    b.vencimento = QDate(2026, 4, 15);
    b.especie = u("DM");
    b.valorDocumento = reais("99.90");
    b.modoJuros = ModoJuros::Isento;
    b.valorJuros = Currency();
    b.percentualMulta = Currency();
    b.dataProtesto = QDate();
    b.mensagens.clear();
    b.valorDesconto = reais("5.00");
    b.dataDesconto = QDate(2026, 4, 5);
    b.sacado.nome = u("Comércio Beta S/A");
    b.sacado.cpfCnpj = u("11222333000181");
    b.sacado.tipo = TipoSacado::PessoaJuridica;

    Titulo c = b;
    c.ocorrencia = OcorrenciaTitulo::PedidoBaixa;
    c.nossoNumero = u("44");
    c.numeroDocumento = c.seuNumero = u("1003");
    c.valorDesconto = Currency();
    c.valorDocumento = reais("10.00");

    p.titulos = {a, b, c};
    return p;
}

} // namespace lavrix::bankslips::bancosteste
