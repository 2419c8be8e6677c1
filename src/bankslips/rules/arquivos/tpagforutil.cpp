#include "bankslips/rules/arquivos/tpagforutil.h"

#include "bankslips/rules/arquivos/leituraregistro.h"
#include "bankslips/rules/arquivos/registrofixo.h"

#include <functional>

namespace lavrix::bankslips {

namespace {

Resultado<QString> campoPagFor(int largura, const std::function<void(RegistroFixo&)>& escreve)
{
    RegistroFixo r(QStringLiteral("PagFor"), largura);
    escreve(r);
    return r.monta();
}

} // namespace

QString TPagForUtil::Repete(const QString& texto, int vezes) { return vezes > 0 ? texto.repeated(vezes) : QString(); }

QString TPagForUtil::SoNumeros(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    return d;
}

QString TPagForUtil::TiraZerosEsquerda(const QString& texto)
{
    int i = 0;
    while (i < texto.size() - 1 && !(texto[i] >= QLatin1Char('1') && texto[i] <= QLatin1Char('9'))) ++i;
    return texto.mid(i);
}

Resultado<QString> TPagForUtil::FormataNumerico(const QString& texto, int largura, const QString& campo)
{
    return campoPagFor(largura, [&](RegistroFixo& r) { r.numerico(1, largura, campo, SoNumeros(texto)); });
}

Resultado<QString> TPagForUtil::FormataInteiro(qint64 valor, int largura, const QString& campo)
{
    return campoPagFor(largura, [&](RegistroFixo& r) { r.inteiro(1, largura, campo, valor); });
}

Resultado<QString> TPagForUtil::FormataValor(int largura, Currency valor, const QString& campo)
{
    return campoPagFor(largura, [&](RegistroFixo& r) { r.valor(1, largura, campo, valor, Rounding::HalfEven); });
}

QString TPagForUtil::FormataAlfa(const QString& texto, int largura)
{
    return *campoPagFor(largura, [&](RegistroFixo& r) { r.alfa(1, largura, QStringLiteral("Campo"), texto); });
}

QString TPagForUtil::FormataData(const QDate& data, const core::Clock& relogio)
{
    RegistroFixo r(QStringLiteral("PagFor"), 8, relogio);
    r.dataAAAAMMDD(1, QStringLiteral("Data"), data, DataVazia::Hoje);
    return *r.monta();
}

QString TPagForUtil::FormataDataOpcional(const QDate& data)
{
    return *campoPagFor(8, [&](RegistroFixo& r) { r.dataOpcional(1, QStringLiteral("Data"), data); });
}

QString TPagForUtil::FormataDataHora(const QDateTime& momento, const core::Clock& relogio)
{
    RegistroFixo r(QStringLiteral("PagFor"), 14, relogio);
    r.dataHora(1, QStringLiteral("Data e hora"), momento, DataVazia::Hoje);
    return *r.monta();
}

QDate TPagForUtil::LeData(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.size() == 8 ? LeituraRegistro(t).dataAAAAMMDD(1) : QDate();
}

QDateTime TPagForUtil::LeDataHora(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.size() == 14 ? LeituraRegistro(t).dataHora(1) : QDateTime();
}

qint64 TPagForUtil::LeInteiro(const QString& texto) { return LeituraRegistro(texto).inteiro(1, int(texto.size())); }

Currency TPagForUtil::LeValor(const QString& texto) { return LeituraRegistro(texto).valor(1, int(texto.size())); }

int TipoInscricaoPagFor(const QString& inscricao)
{
    const int n = int(TPagForUtil::SoNumeros(inscricao).size());
    return n == 14 ? 2 : n == 11 ? 1 : 3;
}

} // namespace lavrix::bankslips
