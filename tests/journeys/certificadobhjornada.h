#pragma once
// The journeys of Belo Horizonte's NFS-e: logged in as norvik with the test
// A1 certificate as the workstation's Belo Horizonte file (its password is
// asked by the installed selection dialog), the installation key in the
// journey's folder.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "platform/crypto/secretbox.h"
#include "support/cityhallserver.h"

namespace lavrix::test {

class JornadaCertificadoBH : public Journey {
protected:
    bool entraComCertificadoBH()
    {
        if (!logIn(QStringLiteral("norvik"), QStringLiteral("63571")) || !testA1Certificate().ok) return false;
        const auto& a1 = testA1Certificate();
        crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH"), a1.serialNumber);
        core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH_Arquivo"), a1.pfxFile);
        return true;
    }
    // The firm's Belo Horizonte unit with its own data, a taker and invoice
    // 61 (one item, NFS-e 2026000000061); the last batch 40.
    void insereNotaBH()
    {
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_Default_ SET inscricaom = '0123456001', rps_codigo_municipio = '3106200', rps_ultimo_lote = 40;"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, inscricaom, codigo_municipio, usar_rps_automatico) VALUES "
            "('BH', 'Unidade BH', 'Escritorio', '12.345.678/0001-95', '0123456001', '3106200', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, UF, Cep, codigo_municipio, Status, TipoCF) "
            "VALUES ('11222333000181', 'Tomador', 'Tomador & Filhos SA', 'Av. Afonso Pena', '1000', 'Centro', 'MG', '30130-003', "
            "'3106200', 'Ativo', 'C');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, rps_tipo, rps_natureza_operacao, "
            "rps_optante_simples, rps_incentivador_cultural, rps_lista_servico, Data, Obs, Numero_NFSE) VALUES "
            "('61', '11222333000181', 'Tomador SA', 'BH', 800, 0, 1, 1, 2, 2, '17.14', '2026-12-10', 'Honorários', '2026000000061');"
            "INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, A_ISS) VALUES ('61', 'Consultoria', 800, 5);"));
        core::datamGer().AtualizarParametros();
    }
};

} // namespace lavrix::test
