#pragma once
// The firm as invoices and receipts print it: the installation profile's
// name, CNPJ and city, the listing header's address line and logo, the
// settings row's logo placement and Remover_CNPJ, and, with the parameter
// UtilizaRodapeUnidade, the footer unit's CNPJ and footer line.
#include <QImage>
#include <QRectF>
#include <QString>

namespace lavrix::shell {

struct EmpresaRelatorio {
    QString nome, cnpj, cidade, uf, telefone, fax, rodape;
    bool prestadora = false;       // a service firm rather than a law firm
    QImage logo;
    int usoLogo = 0;               // GRF_usar: 0 no logo; 1 logo and name; 2 logo only
    QRectF posicaoLogo;            // mm
    int alturaBand = 0;            // AlturaBand, pixels
    bool removerCnpj = false;      // Remover_CNPJ
    // The business unit's CNPJ and footer replace the firm's.
    bool rodapeUnidade = false;
    QString cnpjUnidade, rodapeDaUnidade;
};

EmpresaRelatorio LeEmpresaRelatorio(const QString& unidade);

} // namespace lavrix::shell
