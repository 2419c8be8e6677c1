#include "bankslips/rules/bancos/bancoregional.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

namespace regional {

class Cnab240Regional final : public VarianteCnab240 {
public:
    explicit Cnab240Regional(QString nome) : m_nome(std::move(nome)) {}
    QString nomeBanco(const RegrasBanco&) const override { return m_nome; }

private:
    QString m_nome;
};

} // namespace regional

QString DigitosZeros(const QString& texto, int largura)
{
    return core::ApenasNumeros(texto).rightJustified(largura, QLatin1Char('0'));
}

QString CarteiraTitulo(const Titulo& t, const Cedente& c, int largura)
{
    return DigitosZeros(t.carteira.trimmed().isEmpty() ? c.carteira : t.carteira, largura);
}

QString RegrasBancoRegional::nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const
{
    return n + QLatin1Char('-') + digitoNossoNumero(n, t, c);
}

QString RegrasBancoRegional::codigoEspecie(const QString& especie) const { return CodigoEspecieCnab240(especie); }

QString RegrasBancoRegional::agenciaCodigoCedente(const Cedente& c) const
{
    const QString codigo = c.codigoCedente.trimmed().isEmpty() ? c.conta.trimmed() + QLatin1Char('-') + c.digitoConta.trimmed()
                                                               : c.codigoCedente.trimmed();
    return c.agencia.trimmed() + QLatin1Char('/') + codigo;
}

std::unique_ptr<RemessaBanco> RegrasBancoRegional::remessa(LayoutArquivo l) const
{
    if (l != LayoutArquivo::Cnab240) return nullptr;
    return std::make_unique<RemessaCnab240>(*this, std::make_shared<regional::Cnab240Regional>(nomeArquivoBanco()));
}

std::unique_ptr<RetornoBanco> RegrasBancoRegional::retorno(LayoutArquivo l) const
{
    if (l != LayoutArquivo::Cnab240) return nullptr;
    return std::make_unique<RetornoCnab240>(*this, std::make_shared<regional::Cnab240Regional>(nomeArquivoBanco()));
}

} // namespace lavrix::bankslips
