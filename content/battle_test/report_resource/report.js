// A battle's title opens and closes its panel.
for (const link of document.querySelectorAll('[data-toggle="collapse"]')) {
    link.addEventListener("click", (event) => {
        event.preventDefault();
        document.querySelector(link.getAttribute("href")).classList.toggle("in");
    });
}
