#include "bankslips/rules/tcodigobarras.h"

#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

void TCodigoBarras::Limpa()
{
    m_linha.clear();
    m_codigoBanco.clear();
    m_codigoMoeda = QStringLiteral("9");
    m_campoLivre.clear();
    m_digitoGeral.clear();
    m_fatorVencimento = 0;
    m_valor = Currency();
    m_agencia.clear();
    m_digitoAgencia.clear();
    m_carteira.clear();
    m_nossoNumero.clear();
    m_conta.clear();
    m_digitoConta.clear();
}

TCodigoBarras::Decomposicao TCodigoBarras::Decompoe()
{
    // Taken by position only from a whole, checked line: a stored line
    // with separators or a mistyped digit would give shifted or wrong
    // values to the bank.
    const QString d = core::ApenasNumeros(m_linha);
    if (d.isEmpty()) return Decomposicao::LinhaVazia;
    if (d.size() != 47 || !core::LinhaDigitavelValida(d)) return Decomposicao::LinhaInvalida;
    m_codigoBanco = d.left(3);
    m_codigoMoeda = d.mid(3, 1);
    m_campoLivre = d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
    m_digitoGeral = d.mid(32, 1);
    // Four and ten digits: 64 bits hold any of them.
    m_fatorVencimento = QStringView(d).mid(33, 4).toLongLong();
    m_valor = Currency::fromRaw(QStringView(d).mid(37, 10).toLongLong() * 100);
    if (m_codigoBanco == QLatin1String("237")) {
        m_agencia = m_campoLivre.left(4);
        m_digitoAgencia = DigitoModulo11(m_agencia);
        m_carteira = m_campoLivre.mid(4, 2);
        m_nossoNumero = m_campoLivre.mid(6, 11);
        m_conta = m_campoLivre.mid(17, 7);
        m_digitoConta = DigitoModulo11(m_conta);
    }
    return Decomposicao::Decomposta;
}

QString TCodigoBarras::DigitoModulo11(const QString& digitos)
{
    // Remainder 1 gives "0", which the payment file relies on. To confirm
    // against Bradesco's published rule for agency and account digits at
    // homologation, which may name another digit for that remainder.
    const int r = core::RestoModulo11(digitos, 7);
    return QString::number(r <= 1 ? 0 : 11 - r);
}

} // namespace lavrix::bankslips
