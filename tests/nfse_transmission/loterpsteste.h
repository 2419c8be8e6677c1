/*
 * Puts the database and the workstation's settings into the known state from which the RPS batch
 * tests and the Belo Horizonte service tests start. SetUp lets the screen test prepare its
 * database, redirects the settings file, registers the certificate and then loads the rows in one
 * script; derived fixtures call it first and add their own changes. Numbers expected in the tests
 * trace back to these rows, such as batch 17 after the seeded 16. TearDown takes the settings path
 * back before the base class cleans up.
 */
#pragma once
// The RPS batch fixture: the settings row (firm registration and
// municipality, counters, upload page), a unit of the firm and one with its
// own data, clients with a CNPJ, a CPF and a 12-character code, invoices
// with and without items, the test certificate in the workstation's
// section and the installation settings in a test file.
#include "certificadosteste.h"
#include "core/routines/installation.h"
#include "support/screentest.h"

namespace lavrix::test {

class LoteRpsFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the rows would go to a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(testA1Certificate().ok);
        core::InstallationSettings::setFileName(certificados.m_dir.filePath(QStringLiteral("Lavrix.ini")));
        certificados.registraTeste();
        // BH has usar_rps_automatico 0 and is billed under the firm; U2 has 1 and its own
        // registration. The withholdings of invoice 101 are rounded shares of 617.28: 1% is 6.17,
        // 1.5% is 9.26, 0.65% is 4.01 and 3% is 18.52. The postal codes come with a hyphen, with a
        // blank and as plain digits.
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_Default_ SET inscricaom = '0123456001', rps_codigo_municipio = '3106200', rps_ultimo_lote = 16, "
            "rps_ultimo_numero = 790, rps_url = 'https://bhissdigital.pbh.gov.br/bhiss-nfse/envio';"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, inscricaom, codigo_municipio, usar_rps_automatico) VALUES "
            "('BH', 'Firma', '11222333000181', '999', '3106200', 0), "
            "('U2', 'Própria', '99.888.777/0001-66', '5550001', '3106200', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, inscricaom, Endereco, Numero, Bairro, codigo_municipio, UF, CEP, "
            "Fone1, email_nfse) VALUES "
            "('98765432000110', 'Cliente A', 'Cliente <A> & \"B\" Conceição', '777', 'Rua A', '10', 'Centro', '3106200', 'MG', "
            "'30110-000', '3133334444', 'a@cliente.test'), "
            "('12345678901', 'Pessoa', 'Pessoa Física', '888', 'Rua B', NULL, NULL, '3106200', 'MG', '30110 001', NULL, NULL), "
            "('CLIENTE12CHR', 'Doze', 'Doze Ltda', NULL, 'Rua C', '3', 'Sul', '3106200', 'MG', '30110002', NULL, NULL);"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Unidade, Data, rps_tipo, rps_natureza_operacao, "
            "rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_lista_servico, tributacaom, Obs, Desconto) "
            "VALUES "
            "('101', '98765432000110', 'Cliente A', 617.28, 0, 'BH', '2026-12-01', 1, 1, 0, 2, 2, '17.14', '171401', "
            "'Honorários de dezembro', 10), "
            "('102', '12345678901', 'Pessoa', 0, 0, 'BH', '2026-12-02', 1, 2, 1, 2, 2, '17.14', NULL, 'Consulta', NULL), "
            "('103', 'CLIENTE12CHR', 'Doze', 50, 0, 'BH', '2026-12-03', 1, 1, 0, 2, 2, '17.14', NULL, 'Parecer', NULL), "
            "('201', '98765432000110', 'Cliente A', 200, 0, 'U2', '2026-12-04', 1, 1, 0, 2, 2, '17.14', NULL, 'Recurso', NULL), "
            "('202', '12345678901', 'Pessoa', 300, 1, 'U2', '2026-12-05', 1, 1, 0, 2, 2, '17.14', NULL, 'Audiência', NULL);"
            "INSERT INTO Rirod_NotaFDet (Numero, Descricao, Valor, A_ISS, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_COFINS) VALUES "
            "('101', 'Consultoria', 617.28, 5, 0, 0, 6.17, 9.26, 4.01, 18.52), "
            "('103', 'Parecer', 50, 2, 1, 0, 0, 0, 0, 0), "
            "('201', 'Recurso', 200, 5, 0, 0, 0, 0, 0, 0), "
            "('202', 'Audiência', 300, 5, 0, 0, 0, 0, 0, 0);"));
    }
    void TearDown() override
    {
        core::InstallationSettings::setFileName({});
        ScreenTest::TearDown();
    }

    // Tests queue the certificate choices in its seletor, a serial number or an empty choice, and
    // read from exibicoes whether the chooser was shown.
    AmbienteCertificadosNFSe certificados;
};

} // namespace lavrix::test
