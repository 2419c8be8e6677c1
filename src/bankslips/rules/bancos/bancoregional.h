#pragma once
// What the regional banks (4, 21, 41, 70, 389, 399, 422) share: the FEBRABAN
// CNAB 240 collection files with the bank's name, FEBRABAN's species codes,
// the printed number "number-digits" and "agency/assignor code".
#include "bankslips/rules/bancos/regrasbanco.h"

#include <memory>

namespace lavrix::bankslips {

class RegrasBancoRegional : public RegrasBanco {
public:
    QString nossoNumeroImpresso(const QString& nossoNumero, const Titulo& titulo, const Cedente& cedente) const override;
    QString codigoEspecie(const QString& especie) const override;
    QString agenciaCodigoCedente(const Cedente& cedente) const override;
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo layout) const override;
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo layout) const override;

protected:
    // The bank's name in the file header.
    virtual QString nomeArquivoBanco() const = 0;
};

// The wallet of the title, else the assignor's, left-filled with zeros.
QString CarteiraTitulo(const Titulo& titulo, const Cedente& cedente, int largura);
// The digits of the text left-filled with zeros to the width.
QString DigitosZeros(const QString& texto, int largura);

} // namespace lavrix::bankslips
