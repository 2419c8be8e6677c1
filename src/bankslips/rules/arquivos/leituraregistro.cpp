#include "bankslips/rules/arquivos/leituraregistro.h"

#include "core/routines/texto.h"

#include <limits>

namespace lavrix::bankslips {

QString LeituraRegistro::bruto(int posicao, int largura) const
{
    if (posicao < 1 || largura < 1) return QString();
    return m_linha.mid(posicao - 1, largura);
}

QString LeituraRegistro::texto(int posicao, int largura) const { return bruto(posicao, largura).trimmed(); }

qint64 LeituraRegistro::inteiro(int posicao, int largura) const
{
    QString t = texto(posicao, largura);
    if (t.isEmpty()) return 0;
    qsizetype i = 0;
    while (i < t.size() - 1 && !(t[i] >= QLatin1Char('1') && t[i] <= QLatin1Char('9'))) ++i;
    bool ok = false;
    const qint64 n = t.mid(i).toLongLong(&ok);
    return ok ? n : 0;
}

Currency LeituraRegistro::valor(int posicao, int largura) const
{
    const qint64 centavos = inteiro(posicao, largura);
    if (centavos <= 0 || centavos > std::numeric_limits<qint64>::max() / (Currency::Scale / 100)) return Currency();
    return Currency::fromRaw(centavos * (Currency::Scale / 100));
}

namespace {
QDate dataDe(int ano, int mes, int dia)
{
    if (ano <= 1990 || mes < 1 || mes > 12 || dia < 1 || dia > 31) return QDate();
    return QDate(ano, mes, dia);  // null when the day does not exist in the month
}
} // namespace

QDate LeituraRegistro::dataDDMMAA(int posicao) const
{
    const QString t = bruto(posicao, 6);
    if (t.size() != 6 || core::ContemNaoDigito(t)) return QDate();
    return dataDe(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
}

QDate LeituraRegistro::dataDDMMAAAA(int posicao) const
{
    const QString t = bruto(posicao, 8);
    if (t.size() != 8 || core::ContemNaoDigito(t)) return QDate();
    return dataDe(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
}

QDate LeituraRegistro::dataAAAAMMDD(int posicao) const
{
    const QString t = bruto(posicao, 8);
    if (t.size() != 8 || core::ContemNaoDigito(t)) return QDate();
    return dataDe(t.mid(0, 4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
}

QTime LeituraRegistro::hora(int posicao) const
{
    const QString t = bruto(posicao, 6);
    if (t.size() != 6 || core::ContemNaoDigito(t)) return QTime();
    const int h = t.mid(0, 2).toInt(), m = t.mid(2, 2).toInt(), s = t.mid(4, 2).toInt();
    if (h > 23 || m > 59 || s > 59) return QTime();
    return QTime(h, m, s);
}

QDateTime LeituraRegistro::dataHora(int posicao) const
{
    const QDate d = dataAAAAMMDD(posicao);
    const QTime h = hora(posicao + 8);
    if (!d.isValid() || !h.isValid()) return QDateTime();
    return QDateTime(d, h);
}

} // namespace lavrix::bankslips
