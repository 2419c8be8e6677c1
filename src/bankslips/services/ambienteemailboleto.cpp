/*
 * Completes the default slip e-mail environment with the installation's company, the PDF generator
 * and the document download.
 */
#include "bankslips/services/ambienteemailboleto.h"

#include "bankslips/reports/geraboletopdf.h"
#include "bankslips/reports/servicoboletosimpressao.h"
#include "ui_common/reports/documentfetch.h"

namespace lavrix::bankslips {

AmbienteEmailBoleto AmbienteEmailBoletoPrograma()
{
    AmbienteEmailBoleto a = AmbienteEmailBoleto::programa();
    a.empresa = EmpresaInstalacao();
    a.geraPdf = &GeraBoletoPDF;
    // Without a fetcher, baixa stays as programa() left it. The lambda keeps the raw pointer, so
    // the fetcher must outlive it.
    if (ui_common::DocumentFetch* busca = ui_common::documentFetch())
        a.baixa = [busca](int idDoc, int versao, const QString& nick, const QString& alvo) {
            return busca->fetch(idDoc, versao, nick, alvo);
        };
    return a;
}

} // namespace lavrix::bankslips
