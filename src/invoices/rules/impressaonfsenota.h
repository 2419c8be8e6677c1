#pragma once
// "Imprimir NFSe" of the invoice register: what printing one invoice does.
#include <QString>

namespace lavrix::invoices {

enum class ImpressaoNFSeNota {
    AbreLinkNotazz,  // the gateway's PDF link opens with the system's program
    NaoEnviada,      // "NFSe não enviada para a Prefeitura !"
    Imprime,         // ImprimeNFSe for the invoice
};

// By the invoice's gateway PDF link and its verification code.
ImpressaoNFSeNota DecideImpressaoNFSeNota(const QString& linkPDFNotazz, const QString& codVerificacao);

} // namespace lavrix::invoices
